/*
 * Offers controls to change the group of each active test, to stop it, and to pick the room, then
 * to play levels fetched from a server. The group and stop controls are made from the tests active
 * in the profile when the controls are added. Both changes reach the profile's record as well as
 * the running test. The download works on its own path: the button sends a request, and AddLevels
 * takes the response, puts the pack into the adventure and brings up the main menu.
 */
#include "app/Application.h"
#include "app/abtests/AB.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileTests.h"
#include "cheats/DownloadTestLevelsRequest.h"
#include "cheats/categories/Categories.h"
#include "cheats/categories/CheatControls.h"
#include "core/time/DelayedCall.h"
#include "engine/base/Log.h"
#include "meta/puzzles/PuzzleManager.h"
#include "scheme/config/ActiveABTestsConfigData.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

constexpr int kFirstTestLevel = 101;
constexpr TimeSpan kQuitDelay = 1s;

void SetGroup(const std::string& name, int group)
{
    // The record takes the group even when AB has no test of that name; only a test that is found
    // is also changed and activated.
    Profile::tests.UpdateGroup(name, group);
    if (ABTest* test = AB::GetTest(name)) {
        test->abGroup = group;
        test->Activate();
    }
}

void StopTest(const std::string& name)
{
    ABTest* test = AB::GetTest(name);
    if (!test)
        return;
    test->isActive = false;
    test->isCompleted = true;
    test->Stop();
    // Taken after the test has stopped, so the stored lists are those that AB reports from then
    // on.
    Profile::tests.SetTestStates(AB::GetActiveTests(), AB::GetCompletedTests());
    DelayedCall::Once(&Application::Quit, kQuitDelay);
}

void AddTestControls(const CheatControls& add, const std::string& name)
{
    // The name is copied, because the getter runs long after the loop that supplied it. A test
    // missing from the record reads as group 0.
    const auto group = [name] { return Profile::tests.data->activeTests.OrEmpty().ValueOr(name, 0); };
    add.NumberInput(fmt::format("Group \"{}\"", name), group, std::bind_front(SetGroup, name));
    add.Button(fmt::format("Stop \"{}\"", name), std::bind_front(StopTest, name));
}

} // namespace

void ABTestsCheats::AddCheats()
{
    const CheatControls add("AB tests");
    add.Input("Комната Remote", ActiveABTestsConfigData::GetRemoteRoom);
    const auto setRoom = [](int room) { Profile::tests.SetRoom(room); };
    add.NumberInput(
        "Текущая комната (-1: Используется Remote)", [] { return Profile::tests.GetRoom(); }, setRoom);
    for (const auto& [name, group] : Profile::tests.data->activeTests.OrEmpty())
        AddTestControls(add, name);
    add.RecordEditor(Profile::tests);
    add.RecordReset(Profile::tests);
    add.Button("Download editor levels", [] { std::make_shared<DownloadTestLevelsRequest>()->Process(&AddLevels); });
}

void ABTestsCheats::AddLevels(const DownloadTestLevelsResponse& response)
{
    // Missing data and an empty list end the same way: the error is logged, and the screens and
    // progress stay as they were.
    if (response.data.OrEmpty().levels.IsNullOrEmpty())
        return Log::Error("The test level server sent no levels");

    for (Panel* screen : {&UI::mainMenuPanel, &UI::adventureMenuPanel, &UI::levelPanel, &UI::settingsPanel})
        screen->Close();
    Admin::Hide();
    Profile::adventure.debugPackData = response.data;
    Profile::adventure.data->currentLevel = kFirstTestLevel;
    // The cached level goes only after the number has changed, and the puzzles are set up last, as
    // in SetLevel of the adventure category.
    Profile::adventure.CacheLevel(nullptr);
    PuzzleManager::Init();
    UI::mainMenuPanel.Show();
}

} // namespace zelkor
