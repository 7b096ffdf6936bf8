/*
 * Builds a small scene, taps nodes by path and checks which of them the tap reaches; a second test
 * runs a failing run in a child process and reads its exit code.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using DriverTest = GameTest;

struct Counter : Component, PressListener {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(DriverTest, ATapReachesOnlyWhatAPlayerCouldReach)
{
    auto& button = Scene::Root().AddChild("Menu").AddChild("Row").AddChild("playBtn").SetSize({99, 99}).Add<Counter>();
    game.Tap("Menu/playBtn");
    EXPECT_EQ(button.clicks, 1);

    // Added last and stretched, this covers the button, so the same tap now throws and the count
    // stays at 1.
    Scene::Root().AddChild("Dialog").Stretch().Add<HitArea>();
    EXPECT_THAT([&] { game.Tap("playBtn"); }, ThrowsMessage<Error>(HasSubstr("Dialog")));
    EXPECT_THAT([&] { game.Tap("Dialog/playBtn"); }, ThrowsMessage<Error>(HasSubstr("No node")));
    EXPECT_EQ(button.clicks, 1);
}

TEST_F(DriverTest, AnErrorInAnEarlierRunFailsTheTest)
{
    const auto failedRun = [&] {
        EarlierRun([] { Log::Error("on purpose"); });
        // Leaves the child at once, turning a recorded failure into exit code 1.
        _exit(HasFailure());
    };
    EXPECT_EXIT(failedRun(), testing::ExitedWithCode(1), "");
}

} // namespace
} // namespace zelkor
