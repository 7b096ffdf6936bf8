#pragma once

namespace zelkor {

struct AchievementsProgressData;
struct AdventureProgressData;
struct ClassicProgressData;
struct LevelData;
struct ProfileAvatarsData;
struct ProfileItemsData;
struct ProfilePiggyData;
struct ProfileSettingsData;
struct ProfileStarfallData;
struct ProfileStatsData;
struct ProfileWheelData;
struct PuzzleProgressData;

/// The largest count of a thing that a record keeps; two of them still add up within an int.
inline constexpr int kLargestCount = 1'000'000'000;

/// Each brings the numbers and texts of a record that has just been read into the range in which the rules can count on
/// them, and logs those that it changes. No play leads outside that range, and the rest of the record is kept.
void Repair(AchievementsProgressData& achievements);
void Repair(AdventureProgressData& adventure);
void Repair(ClassicProgressData& classic);
void Repair(ProfileAvatarsData& avatars);
void Repair(ProfileItemsData& items);
void Repair(ProfilePiggyData& piggy);
void Repair(ProfileSettingsData& settings);
void Repair(ProfileStarfallData& starfall);
void Repair(ProfileStatsData& stats);
void Repair(ProfileWheelData& wheel);
void Repair(PuzzleProgressData& puzzle);
void Repair(LevelData& level);

} // namespace zelkor
