#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/values/OrderedMap.h"
#include "scheme/level/LevelRules.h"

namespace zelkor {

struct AchievementsData;
struct ActiveABTestsConfigData;
struct AdsConfigData;
struct AvatarsData;
struct BankConfigData;
struct CalendarData;
struct DynamicTestsData;
struct EventsConfigData;
struct FlagsConfigData;
struct LevelData;
struct LevelGoalMultiplierData;
struct LevelReplacementData;
struct MainConfigData;
struct PiggyData;
struct PuzzlesData;
struct StarfallData;
struct StatsConfigData;
struct WheelData;

/// The game's configuration: one record per document, each the newer of its remote and its build copy. The start-up
/// fills it once, and A/B tests may then swap whole documents. To read one, include its record's header too:
///
///     #include "scheme/config/MainConfigData.h"
///     Cfg::main->levelsCount
class Cfg {
public:
    static void Init();
    /// Empties every document, as before Init.
    static void Clear();

    /// Puts the document `variant` in the place of the document `source`, and returns whether it did. An unknown
    /// source, or a variant that has no copy, changes nothing. A variant is a document of the kind that it replaces:
    /// one that does not read as such, or fails its checks, is an error, and the source stays.
    static bool Replace(std::string_view source, std::string_view variant);

    static Nullable<MainConfigData> main;
    static Nullable<AchievementsData> achievements;
    static Nullable<BankConfigData> bank;
    static Nullable<EventsConfigData> events;
    static Nullable<FlagsConfigData> flags;
    static Nullable<ActiveABTestsConfigData> ab;
    static Nullable<DynamicTestsData> abDynamic;
    static Nullable<CalendarData> calendar;
    static Nullable<AvatarsData> avatars;
    static Nullable<PuzzlesData> puzzles;
    static Nullable<WheelData> wheel;
    static Nullable<PiggyData> piggy;
    static Nullable<StatsConfigData> stats;
    static Nullable<StarfallData> starfall;
    static Nullable<LevelReplacementData> replacements;
    static Nullable<LevelGoalMultiplierData> goalMultipliers;
    static Nullable<AdsConfigData> ads;

    /// These two have no remote copy. The shapes go by name.
    static Nullable<LevelData> classicLevel;
    static TextMap<BlocksData> blocks;

    /// The letters of a board's texts, which the level data defines.
    static inline const std::vector<std::string>& colors = BoardLetters::colors;
    static inline const std::vector<std::string>& gems = BoardLetters::gems;
    static inline const std::vector<std::string>& numbers = BoardLetters::numbers;
    static inline const std::vector<std::string>& items = BoardLetters::items;

    /// Fills `blocks` from the build's catalogue. The last step of Init.
    static void ParseBlocksConfig();
};

} // namespace zelkor
