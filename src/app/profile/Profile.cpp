/*
 * Defines the modules and runs the operations that concern the whole profile by looping over them
 * through their common base. LoadSettings and then LoadLocal fill the records, which are null
 * until then, so neither Flush nor the dump may run earlier. Changes reach the preferences module
 * by module and the disk only with Flush's last step. A new module belongs both in the table below
 * and in LoadLocal's own list.
 */
#include "app/profile/Profile.h"

#include "app/profile/AchievementsProgress.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/ProfileStats.h"
#include "app/profile/ProfileTests.h"
#include "app/profile/features/ProfileAvatars.h"
#include "app/profile/features/ProfilePiggy.h"
#include "app/profile/features/ProfileStarfall.h"
#include "app/profile/features/ProfileWheel.h"
#include "app/profile/features/PuzzleProgress.h"
#include "app/profile/features/TutorialProgress.h"
#include "core/json/JsonUtils.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Device.h"

namespace zelkor {

ClassicProgress Profile::classic;
AdventureProgress Profile::adventure;
PuzzleProgress Profile::puzzleDeprecated;
ProfileSettings Profile::settings;
TutorialProgress Profile::tutorial;
AchievementsProgress Profile::achievements;
ProfilePayments Profile::payments;
ProfileEvents Profile::events;
ProfileItems Profile::items;
ProfileStats Profile::stats;
ProfileTests Profile::tests;
ProfileAvatars Profile::avatars;
ProfileStarfall Profile::starfall;
ProfileWheel Profile::wheel;
ProfilePiggy Profile::piggy;

namespace {

/// In the order of the profile's dump.
ProfileModuleBase* const kModules[] = {
    &Profile::classic,      &Profile::adventure, &Profile::settings, &Profile::tutorial, &Profile::puzzleDeprecated,
    &Profile::achievements, &Profile::payments,  &Profile::events,   &Profile::items,    &Profile::tests,
    &Profile::stats,        &Profile::avatars,   &Profile::wheel,    &Profile::piggy,    &Profile::starfall,
};

} // namespace

void Profile::LoadSettings()
{
    settings.LoadLocal();
}

void Profile::LoadLocal()
{
    // The settings are left out because LoadSettings has read them already. Reading them again
    // would replace the record in memory with the stored text and lose changes that are not saved
    // yet.
    ProfileModuleBase* const modules[] = {
        &tutorial, &classic, &adventure, &puzzleDeprecated, &achievements, &payments, &events,
        &items,    &stats,   &tests,     &avatars,          &wheel,        &piggy,    &starfall};
    for (ProfileModuleBase* module : modules)
        module->LoadLocal();
    // Init comes after the loop, since the stats have no record before it.
    stats.Init();
}

void Profile::Unload()
{
    // Unload also drops a module's pending save, so changes that must survive need a Flush first.
    for (ProfileModuleBase* module : kModules)
        module->Unload();
}

void Profile::Flush()
{
    // One module that cannot be written must not keep the others from the disk.
    for (ProfileModuleBase* module : kModules)
        Guarded([&] { module->SaveIfDirty(); });
    // SaveIfDirty only hands a module's text to the preferences, so the flush has to follow the
    // loop to take all of them to disk.
    Preferences::Get().Flush();
}

std::string Profile::GetProfileJson()
{
    // Each module's entry ends in a comma, and the version, which always comes last, closes the
    // object without one.
    std::string json = "{";
    for (const ProfileModuleBase* module : kModules)
        json += fmt::format(R"("{}": {},)", module->GetModuleName(), JsonUtils::Indent(module->GetJson()));
    return json + R"("version": )" + JsonUtils::SerializeString(Device::Get().Facts().appVersion) + "}";
}

void Profile::PerformAction(std::string_view actionName)
{
    // RemoveAds does nothing when the ads are off already, so a repeated grant does not switch
    // them on again.
    if (actionName == "removeAds")
        settings.RemoveAds();
    else if (actionName == "buyPiggy")
        piggy.Buy();
}

void Profile::PerformActions(const NullableList<std::string>& actions)
{
    for (const std::string& action : actions.OrEmpty())
        PerformAction(action);
}

} // namespace zelkor
