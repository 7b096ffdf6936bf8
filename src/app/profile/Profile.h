#pragma once

#include <string>
#include <string_view>

#include "core/values/Nullable.h"

namespace zelkor {

class AchievementsProgress;
class AdventureProgress;
class ClassicProgress;
class ProfileAvatars;
class ProfileEvents;
class ProfileItems;
class ProfilePayments;
class ProfilePiggy;
class ProfileSettings;
class ProfileStarfall;
class ProfileStats;
class ProfileTests;
class ProfileWheel;
class PuzzleProgress;
class TutorialProgress;

/// The player's state, in fifteen modules that live for the whole run. To use one, include its header too:
///
///     #include "app/profile/AdventureProgress.h"
///     Profile::adventure.data->currentLevel
class Profile {
public:
    /// The start-up needs the settings long before the rest.
    static void LoadSettings();
    /// Loads the other fourteen modules and counts the launch.
    static void LoadLocal();
    /// Forgets all fifteen, as a process that has loaded none.
    static void Unload();

    /// Puts everything on disk now, the changes whose deferred save is still pending included.
    static void Flush();

    /// The whole profile as one text, for the debug console.
    static std::string GetProfileJson();

    /// What packs and configured events grant besides items: "removeAds" or "buyPiggy". Other names do nothing.
    static void PerformAction(std::string_view actionName);
    static void PerformActions(const NullableList<std::string>& actions);

    static ClassicProgress classic;
    static AdventureProgress adventure;
    static PuzzleProgress puzzleDeprecated;
    static ProfileSettings settings;
    static TutorialProgress tutorial;
    static AchievementsProgress achievements;
    static ProfilePayments payments;
    static ProfileEvents events;
    static ProfileItems items;
    static ProfileStats stats;
    static ProfileTests tests;
    static ProfileAvatars avatars;
    static ProfileStarfall starfall;
    static ProfileWheel wheel;
    static ProfilePiggy piggy;
};

} // namespace zelkor
