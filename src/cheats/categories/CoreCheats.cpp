// The console's categories for the progress, the flags, the advertisements, the logs and the items.

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/Flags.h"
#include "app/config/FlagsData.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/PuzzleProgress.h"
#include "cheats/categories/Categories.h"
#include "cheats/categories/CheatControls.h"
#include "core/logs/Logs.h"
#include "core/math/RNG.h"
#include "core/utils/PlatformUtils.h"
#include "engine/services/AdNetwork.h"
#include "level/LevelPanel.h"
#include "meta/puzzles/PuzzleManager.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AchievementsData.h"
#include "services/ads/AdsController.h"

namespace zelkor {
namespace {

// Moves the adventure forward so that a single part of the current picture is left to open.
// Without a current picture it does nothing.
void GoToLastPart()
{
    const Nullable<PuzzleStateData>& picture = PuzzleManager::currentState;
    if (!picture)
        return;
    // Counts one level for each part. With 9 parts, 3 of them opened, and the player at level 20,
    // the level grows by 9 - 3 - 1 = 5 to 25, and the ninth part is left for play.
    Profile::adventure.data->currentLevel += picture->puzzleData.jigsawCount() - picture->openedParts - 1;
    Profile::adventure.SetDirty();
    // Comes last, so that the puzzles are set up from the new level and not from the old one.
    PuzzleManager::Init();
}

void SetFreezeLevel(int level)
{
    // The number lives in the older puzzle record, which the Puzzles category also edits as text.
    // The puzzles are set up again after it is written.
    Profile::puzzleDeprecated.data->freezeLevel = level;
    Profile::puzzleDeprecated.SetDirty();
    PuzzleManager::Init();
}

void SetLevel(int level)
{
    // The adventure counts on from any level that it starts at, and past the largest number a win wraps around.
    if (level < 1 || level > Cfg::main->levelsCount)
        throw Error("{} is not a level from 1 to {}", level, Cfg::main->levelsCount);
    // Reached only by a level in range: with 500 levels, 1 and 500 pass, while 0 and 501 throw
    // before the progress is touched.
    Profile::adventure.data->currentLevel = level;
    Profile::adventure.CacheLevel(nullptr);
    PuzzleManager::Init();
}

void RandomizeAchievements()
{
    // Built from nothing and then put in place of the whole record, so earlier progress is lost,
    // also for achievements that are no longer in the config.
    AchievementsProgressData record;
    for (const AchievementSettingsData& achievement : *Cfg::achievements->list) {
        const int reached = RNG::IntRange(0, int(achievement.steps->size()));
        // The drawn number tells how many steps are reached. For steps 10, 50 and 100, a draw of 2
        // stores 50, the step at index 1. A draw of 0 has no step before it, so it is handled
        // apart and stores 0.
        record.progresses->push_back({achievement.name, reached == 0 ? 0 : achievement.steps->at(reached - 1)});
    }
    Profile::achievements.data = std::move(record);
    Profile::achievements.SetDirty();
}

// Looks the purchase up in the present bank config. A purchase whose pack is not found there does
// not count as removing ads, and so ToggleAds keeps it.
bool RemovesAds(const PurchaseHistoryData& purchase)
{
    const BankPackData* pack = Cfg::bank->GetPackData(purchase.packId.OrEmpty());
    return pack && std::ranges::count(pack->actions.OrEmpty(), "removeAds") > 0;
}

void ToggleAds()
{
    Profile::settings.ToggleAds();
    // The setting has already been switched here. If ads are now off, the work is done; if they
    // are on again, the purchases that remove ads must go as well, or the record would still hold
    // a paid reason for showing none.
    if (Profile::settings.data->adsDisabled)
        return;
    // A missing list of purchases is created empty first, so the erasing has something to work on.
    std::erase_if(Profile::payments.data->purchases.OrCreate(), RemovesAds);
    Profile::payments.SetDirty();
}

// Logging has a saved setting and a live switch. The live one is set from the saved one rather
// than flipped by itself, so the two agree afterwards even if they differed before.
void ToggleLogging()
{
    bool& logEnabled = Profile::settings.data->logEnabled;
    logEnabled = !logEnabled;
    Profile::settings.SetDirty();
    Log::isEnabled = logEnabled;
}

} // namespace

void PuzzleCheats::AddCheats()
{
    const CheatControls add("Puzzles");
    add.Button("One level before complete", GoToLastPart);
    add.NumberInput(
        "Freeze level", [] { return Profile::puzzleDeprecated.data->freezeLevel; }, SetFreezeLevel);
    add.RecordEditor(Profile::puzzleDeprecated);
    add.RecordReset(Profile::puzzleDeprecated);
}

void AdventureCheats::AddCheats()
{
    const CheatControls add("Adventure");
    const auto level = [] { return Profile::adventure.data->currentLevel; };
    add.NumberInput(fmt::format("Level(1-{}): ", Cfg::main->levelsCount), level, SetLevel);
    // Works on the same Cfg::main as the editors in "Endless mode" and "Common", so an edit made
    // in one of them is what the others read next.
    add.DocumentEditor(
        "Level emitters: ", Cfg::main, [](auto& main) -> auto& { return main->adventureEmitters; });
    add.RecordEditor(Profile::adventure);
    add.RecordReset(Profile::adventure);
}

void ClassicCheats::AddCheats()
{
    const CheatControls add("Endless mode");
    add.DocumentEditor(
        "Emitters", Cfg::main, [](auto& main) -> auto& { return main->classicEmitters; });
    add.RecordEditor(Profile::classic);
}

void AchievementCheats::AddCheats()
{
    const CheatControls add("Achievements");
    add.Button("Randomize progress", RandomizeAchievements);
    add.RecordEditor(Profile::achievements);
    add.RecordReset(Profile::achievements);
}

void FlagCheats::AddCheats()
{
    const CheatControls add("Flags");
    for (const std::string& flag : Flags::data().GetAvailableFlags()) {
        // Each lambda owns a copy of the flag's name, since the loop variable is gone by the time
        // a control is used.
        const auto isSet = [flag] { return Flags::data().HasFlag(flag); };
        add.Toggle(
            flag, [flag] { Flags::data().Toggle(flag); }, isSet);
    }
    // This button and the next change the stored state first and quit after it, so the change is
    // made before the program begins to close.
    add.Button("Debug replace flags", [] {
        Flags::data().SaveState();
        Application::Quit();
    });
    add.Button("Release restore flags", [] {
        Flags::data().ClearState();
        Application::Quit();
    });
}

void AdsCheats::AddCheats()
{
    const CheatControls add("Advertisments");
    add.Toggle("Ads off", ToggleAds, [] { return Profile::settings.data->adsDisabled; });
    const auto isInstant = [] { return Profile::settings.data->instantReward; };
    add.Toggle(
        "Ads instant reward", [] { Profile::settings.ToggleInstantReward(); }, isInstant);
    add.Toggle("Debug warnings", AdsController::ToggleWarnings, [] { return AdsController::showWarnings; });
    // The call to AdsController comes first, so that it is in force before the debugger takes over
    // the screen.
    add.Button("Ad Mediation Debugger", [] {
        AdsController::NotShowAfterPause();
        AdNetwork::Get().ShowDebugger();
    });
    add.ReadOnlyText("Advertising ID", PlatformUtils::GetAdsId);
}

void CommonCheats::AddCheats()
{
    const CheatControls add("Common");
    add.Toggle("Logging", ToggleLogging, [] { return Profile::settings.data->logEnabled; });
    // Bound straight to the variable, so unlike "Logging" above it leaves the profile alone.
    add.Toggle("Extra logging", LevelPanel::extraLogs);
    add.ReadOnlyText("Full profile", Profile::GetProfileJson);
    add.ReadOnlyText("Console", [] { return Logs::GetLog(true); });
    add.DocumentEditor("Main config", Cfg::main);
    add.RecordEditor(Profile::settings, "Profile settings");
    add.DocumentEditor(
        "Emitters coefs:", Cfg::main, [](auto& main) -> auto& { return main->coefs; });
}

void ItemsCheats::AddCheats()
{
    const CheatControls add("Items");
    for (const char* item : {ProfileItems::Bucks, ProfileItems::Lifes, ProfileItems::BoosterLightning,
                             ProfileItems::BoosterRotate, ProfileItems::BoosterWarehouse}) {
        const auto count = [item] { return Profile::items.GetCount(item); };
        // The typed number goes to SetCount as it is; no range is applied here.
        add.NumberInput(item, count, [item](int value) { Profile::items.SetCount(item, value); });
    }
}

} // namespace zelkor
