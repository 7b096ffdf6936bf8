#pragma once

#include "app/Cfg.h"

namespace zelkor {

struct LevelPackData;
struct VersionedConfig;

/// Each throws an error that says what a document lacks of the things that the game reads without a test. Remote copies
/// are checked as they load, and the build's by the tests.
void CheckDocument(const MainConfigData& main);
void CheckDocument(const AchievementsData& achievements);
void CheckDocument(const BankConfigData& bank);
void CheckDocument(const EventsConfigData& events);
void CheckDocument(const DynamicTestsData& tests);
void CheckDocument(const CalendarData& calendar);
void CheckDocument(const AvatarsData& avatars);
void CheckDocument(const PuzzlesData& puzzles);
void CheckDocument(const WheelData& wheel);
void CheckDocument(const PiggyData& piggy);
void CheckDocument(const StarfallData& starfall);
void CheckDocument(const LevelReplacementData& replacements);
void CheckDocument(const LevelGoalMultiplierData& multipliers);
void CheckDocument(const AdsConfigData& ads);
/// The other documents serve whatever they hold.
inline void CheckDocument(const VersionedConfig&) {}

/// In letters, of a collection or a prize set. The saves hold no longer one, since the game takes them from here.
inline constexpr std::size_t kLongestName = 64;

/// Of the pack whose first level has that number; an error names the level that it is about.
void CheckPack(const LevelPackData& pack, int firstNumber, int leastLevels);

} // namespace zelkor
