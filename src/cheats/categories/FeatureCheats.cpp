// The console's categories for the calendar and its events, the piggy bank, the haptics and the statistics.

#include <cmath>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileStats.h"
#include "app/profile/features/ProfileAvatars.h"
#include "app/profile/features/ProfilePiggy.h"
#include "app/profile/features/ProfileStarfall.h"
#include "cheats/categories/Categories.h"
#include "cheats/categories/CheatControls.h"
#include "core/calendar/Calendar.h"
#include "core/json/IsoDate.h"
#include "core/math/RNG.h"
#include "core/utils/TimeExtensions.h"
#include "engine/base/Log.h"
#include "engine/services/Haptics.h"
#include "meta/avatars/AvatarsManager.h"
#include "scheme/config/StatsConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/StarfallData.h"
#include "services/stats/ZelkorStats.h"

namespace zelkor {
namespace {

// A fixed number, separate from the configured partsToOpen that bounds the draw in RandomizeParts.
constexpr int kPartsOfAnOpenAvatar = 3;

constexpr std::pair<const char*, Haptic> kHaptics[] = {
    {"warning", Haptic::Warning}, {"failure", Haptic::Failure}, {"success", Haptic::Success},
    {"light", Haptic::Light},     {"medium", Haptic::Medium},   {"heavy", Haptic::Heavy},
    {"default", Haptic::Default}, {"vibrate", Haptic::Vibrate}, {"selection", Haptic::Selection}};

// Cuts the time to whole seconds before formatting, which keeps the dates in the log and the
// console short.
std::string DateText(DateTime time)
{
    return FormatIsoDate(TimeExtensions::TruncateMilliseconds(time));
}

bool SetTimeOffset(const std::string& text)
{
    // The text is parsed before the assignment, so an error in it leaves the old offset in place
    // and the record unmarked.
    Profile::events.data->clockSpan = CalendarSpan::FromString(text);
    Profile::events.SetDirty();
    return true;
}

/// The parts of every other collection are dropped.
void ReplaceParts(const std::vector<std::string>& collections, int (*count)())
{
    // The new parts are gathered aside and replace the record's in one move. The count function is
    // called anew for each avatar, so a random one gives each avatar its own number.
    TextMap<int> parts;
    for (const std::string& collection : collections) {
        for (const std::string& avatar : ProfileAvatars::AvatarsOf(collection))
            parts[avatar] = count();
    }
    Profile::avatars.data->parts = std::move(parts);
    Profile::avatars.SetDirty();
}

void RandomizeParts()
{
    // An empty name means that there is no collection to fill, and the parts already received are
    // then kept.
    if (const std::string collection = AvatarsManager::GetCollectionName(); !collection.empty())
        ReplaceParts({collection}, [] { return RNG::IntRange(0, Cfg::avatars->partsToOpen); });
}

void OpenActiveCollection()
{
    const std::string collection = AvatarsManager::GetCollectionName();
    // Asks for a live event of the type "avatars" as well as a collection name, where
    // RandomizeParts is content with the name.
    if (Calendar::GetActiveByType("avatars") && !collection.empty())
        ReplaceParts({collection}, [] { return kPartsOfAnOpenAvatar; });
}

void CompleteAllCollections()
{
    std::vector<std::string> collections;
    for (const auto& [id, collection] : *Cfg::avatars->collections)
        collections.push_back(id);
    // One call with all the ids, because each call of ReplaceParts drops what it is not given: a
    // call for each collection would leave only the last one complete.
    ReplaceParts(collections, [] { return kPartsOfAnOpenAvatar; });
}

/// Moves the start of the filling back by as many levels as it takes.
void FillPiggy(int bucks)
{
    // Without this check the division below would give infinity or no number, and converting that
    // to int is undefined.
    if (Cfg::piggy->bucksPerLevel == 0)
        throw Error("The piggy bank gains nothing from a level");
    ProfilePiggyData& piggy = *Profile::piggy.data;
    // Rounds up, so that the target is reached and not just missed. For 100 bucks, with 10 at the
    // start and 20 a level, 90 / 20 = 4.5 becomes 5 levels; at level 30 the start moves to 25. The
    // division is done in double, since whole numbers would already give 4.
    const int levels = int(std::ceil(double(bucks - piggy.startBucks) / Cfg::piggy->bucksPerLevel));
    piggy.startLevel = Profile::adventure.data->currentLevel - levels;
    Profile::piggy.SetDirty();
}

/// False when there is no prize to collect stars for.
bool GetAllStars()
{
    const std::vector<StarfallPrizeData>& prizes = Profile::starfall.GetPrizePool();
    if (prizes.empty())
        return false;
    // Takes the last prize's stars as the full amount, which relies on the pool being in ascending
    // order of stars. The check above also keeps back() from being called on an empty pool.
    Profile::starfall.data->stars = prizes.back().stars;
    Profile::starfall.SetDirty();
    return true;
}

void GiveAllPrizes()
{
    if (!GetAllStars())
        return;
    // With the stars at the full amount, both counters return to zero, so that none of the prizes
    // counts as received. When there are no prizes, the counters are left alone.
    Profile::starfall.data->viewedStars = 0;
    Profile::starfall.data->receivedPrizes = 0;
}

} // namespace

void EventsCheats::AddCheats()
{
    // Written each time the category adds its controls, not once a run.
    Log::Message("install time:{}", DateText(Profile::stats.data->installTime));

    const CheatControls add("Events");
    add.Input(
        "Time offset:", [] { return Profile::events.data->clockSpan.ToString(); }, SetTimeOffset);
    add.Value("Current time:", [] { return DateText(Calendar::GetTime()); });
    // Measured with the calendar's time, so a provider that shifts this time shifts the result
    // too.
    add.Value("Time from install:",
              [] { return CalendarSpan::GetString(Calendar::GetTime() - Profile::stats.data->installTime); });
    add.Button("Update events", [] { Profile::events.CheckEvents(true); });
    add.RecordEditor(Profile::events);
    add.RecordReset(Profile::events);
}

void AvatarsCheats::AddCheats()
{
    const CheatControls add("Avatars");
    add.RecordEditor(Profile::avatars);
    add.RecordReset(Profile::avatars, "Cleaan all data");
    add.Button("Randomize received parts", RandomizeParts);
    add.Button("Open full active collection", OpenActiveCollection);
    add.Button("Complete all collections", CompleteAllCollections);
    add.NumberInput("Keys", AvatarsManager::GetKeysCount, AvatarsManager::SetKeys);
}

void PiggyCheats::AddCheats()
{
    const CheatControls add("Piggy event");
    add.RecordEditor(Profile::piggy);
    add.RecordReset(Profile::piggy, "Clean all");
    // The target is read from the config at the press, not when the button is added, so a config
    // changed in between counts.
    add.Button("Fill can buy", [] { FillPiggy(Cfg::piggy->buyFromBucks); });
    add.Button("Fill full", [] { FillPiggy(Cfg::piggy->maxBucks); });
}

void HapticsCheats::AddCheats()
{
    const CheatControls add("Haptics");
    for (const auto& [name, kind] : kHaptics)
        add.Button(name, std::bind(Haptics::Play, kind));
}

void StatCheats::AddCheats()
{
    const CheatControls add("Stats");
    // The setting is reached through a pair of functions, so the switch has to be composed here;
    // the next one is a plain bool and is bound directly.
    const auto toggleWarnings = [] { ZelkorStats::SetShowWarnings(!ZelkorStats::GetShowWarnings()); };
    add.Toggle("Debug warnings", toggleWarnings, ZelkorStats::GetShowWarnings);
    add.Toggle("Add common fields to warning", ZelkorStats::addCommonFieldsToWarning);
    add.DocumentEditor("Config", Cfg::stats);
}

void StarfallCheats::AddCheats()
{
    // The two prize buttons differ in one point: the first only fills up the stars, while the
    // second also forgets what was viewed and received.
    const CheatControls add("Starfall event");
    add.RecordEditor(Profile::starfall);
    add.RecordReset(Profile::starfall, "Clean all");
    add.Button("Get all stars", GetAllStars);
    add.Button("Give all prizes", GiveAllPrizes);
}

} // namespace zelkor
