#include "app/Cfg.h"

#include <optional>

#include "app/config/DocumentChecks.h"
#include "core/json/JsonUtils.h"
#include "engine/io/Files.h"
#include "scheme/config/ActiveABTestsConfigData.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/BlocksConfigData.h"
#include "scheme/config/CalendarData.h"
#include "scheme/config/DynamicTestsData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/FlagsConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/StatsConfigData.h"
#include "scheme/config/features/AchievementsData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/PuzzlesData.h"
#include "scheme/config/features/StarfallData.h"
#include "scheme/config/features/WheelData.h"
#include "scheme/level/BlocksData.h"
#include "scheme/level/LevelGoalMultiplierData.h"
#include "scheme/level/LevelReplacementData.h"

namespace zelkor {

Nullable<MainConfigData> Cfg::main;
Nullable<AchievementsData> Cfg::achievements;
Nullable<BankConfigData> Cfg::bank;
Nullable<EventsConfigData> Cfg::events;
Nullable<FlagsConfigData> Cfg::flags;
Nullable<ActiveABTestsConfigData> Cfg::ab;
Nullable<DynamicTestsData> Cfg::abDynamic;
Nullable<CalendarData> Cfg::calendar;
Nullable<AvatarsData> Cfg::avatars;
Nullable<PuzzlesData> Cfg::puzzles;
Nullable<WheelData> Cfg::wheel;
Nullable<PiggyData> Cfg::piggy;
Nullable<StatsConfigData> Cfg::stats;
Nullable<StarfallData> Cfg::starfall;
Nullable<LevelReplacementData> Cfg::replacements;
Nullable<LevelGoalMultiplierData> Cfg::goalMultipliers;
Nullable<AdsConfigData> Cfg::ads;
Nullable<LevelData> Cfg::classicLevel;
TextMap<BlocksData> Cfg::blocks;

namespace {

/// Loads the named document into the field, which keeps what it has when there is no such document. A remote copy that
/// fails the checks of its kind gives way to the build's. The build's own copies are checked by its tests, but a
/// variant may name any of them, so the copy of a variant that wins must read and pass the checks too: when none can,
/// this throws why, and the field keeps what it has. Returns whether there was a copy.
template <auto& field>
bool ReplaceIt(const std::string& name, bool isVariant)
{
    using Record = std::remove_reference_t<decltype(*field)>;
    std::optional<std::string> refusal;
    const auto check = [](const Record& remote) {
        CheckDocument(remote);
        return true;
    };
    auto document = JsonUtils::FromRemoteOrConfig<Record>(name, "Configs", check, &refusal);
    if (isVariant) {
        if (document)
            CheckDocument(*document);
        else if (refusal)
            throw Error("{}", *refusal);
    }
    if (!document)
        return false;
    field = std::move(document);
    return true;
}

struct Document {
    std::string_view name;
    bool (*load)(const std::string& name, bool isVariant);
    bool isReplaceable = true;
};

constexpr Document kDocuments[] = {
    {"main", ReplaceIt<Cfg::main>},
    {"achievements", ReplaceIt<Cfg::achievements>},
    {"bank", ReplaceIt<Cfg::bank>},
    {"events", ReplaceIt<Cfg::events>},
    {"flags", ReplaceIt<Cfg::flags>},
    {"abtests", ReplaceIt<Cfg::ab>},
    {"abdynamic", ReplaceIt<Cfg::abDynamic>, false},
    {"calendar", ReplaceIt<Cfg::calendar>},
    {"avatars", ReplaceIt<Cfg::avatars>},
    {"puzzles2", ReplaceIt<Cfg::puzzles>},
    {"wheel", ReplaceIt<Cfg::wheel>},
    {"piggy", ReplaceIt<Cfg::piggy>},
    {"stats", ReplaceIt<Cfg::stats>},
    {"starfall", ReplaceIt<Cfg::starfall>},
    {"replacements", ReplaceIt<Cfg::replacements>},
    {"goalMultipliers", ReplaceIt<Cfg::goalMultipliers>},
    {"ads", ReplaceIt<Cfg::ads>},
};

} // namespace

void Cfg::Init()
{
    classicLevel = JsonUtils::LoadResource<LevelData>("Levels/classic_mode");
    for (const Document& document : kDocuments)
        document.load(std::string(document.name), false);
    ParseBlocksConfig();
}

void Cfg::ParseBlocksConfig()
{
    const auto document = JsonUtils::LoadResource<BlocksConfigData>("Configs/blocks");
    if (!document || document->blocks.IsNullOrEmpty())
        throw Error("Configs/blocks is missing or has no shapes");

    blocks.clear();
    for (const auto& [name, config] : *document->blocks)
        blocks[name] = BlocksData(name, config);
}

void Cfg::Clear()
{
    main = {};
    achievements = {};
    bank = {};
    events = {};
    flags = {};
    ab = {};
    abDynamic = {};
    calendar = {};
    avatars = {};
    puzzles = {};
    wheel = {};
    piggy = {};
    stats = {};
    starfall = {};
    replacements = {};
    goalMultipliers = {};
    ads = {};
    classicLevel = {};
    blocks = {};
}

bool Cfg::Replace(std::string_view source, std::string_view variant)
{
    // The name comes from a remote test, and one that no resource can have names no document either.
    if (variant.empty() || !files::StaysInside(variant))
        return false;
    for (const Document& document : kDocuments) {
        if (document.name == source && document.isReplaceable)
            return document.load(std::string(variant), true);
    }
    return false;
}

} // namespace zelkor
