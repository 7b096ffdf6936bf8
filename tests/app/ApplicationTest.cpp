/*
 * Runs the application on a simulated host and clock, and reads back what reached the device:
 * flushed preferences, opened links and log lines. Tests that need a running game launch it
 * themselves, then drive it by frames, pauses and closing. The order of those steps decides what
 * has been saved when a test looks.
 */
#include "app/Application.h"

#include <gmock/gmock.h>

#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "core/logs/Logs.h"
#include "core/time/DelayedCall.h"
#include "core/time/Ticker.h"
#include "engine/io/Web.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using ApplicationTest = GameTest;

// The steps of 16 ms and 17 ms add up to the 33 ms that the two frames lasted, so whole
// milliseconds lose no time here.
TEST_F(ApplicationTest, AFrameRunsTheDueCallsAndThenTicksInWholeMilliseconds)
{
    Application::Launch();
    game.Frame();

    std::vector<std::string> calls;
    Ticker::onSpanTick.Add({WholeRun(), [&](TimeSpan step) { calls.push_back(fmt::format("{} us", step / 1us)); }});
    DelayedCall::Once(WholeRun(), [&] { calls.push_back("due"); });
    game.Frame(16'400us).Frame(16'600us);
    EXPECT_THAT(calls, testing::ElementsAre("due", "16000 us", "17000 us"));
}

TEST_F(ApplicationTest, ThePauseFlushHoldsWhatLaterPauseHooksWrite)
{
    // The hook writes during the pause itself, so a flush made before it ran would miss the value.
    struct Saver : Component {
        void OnPause(bool) override { Preferences::Get().SetString("late", "kept"); }
    };
    Application::Launch();
    Scene::Root().AddChild().Add<Saver>();
    game.Frame().Pause();
    EXPECT_EQ(host.FlushedString("late"), "kept");
}

TEST_F(ApplicationTest, WhatAnAnswerChangesWhilePausedIsSavedOnClosing)
{
    Application::Launch();
    Profile::LoadSettings();
    host.web.Answer("geo/country", "{}");
    game.Frame().Pause();
    // Sent after the pause, so the pause's own flush cannot hold the country yet.
    Web::Get().Send(WebRequest::Get("https://example.com/geo/country"),
                    {WholeRun(), [](const WebResponse&) { Profile::settings.SetCountry("NO"); }});
    game.Frame().Close();
    EXPECT_THAT(host.FlushedString("settings"), testing::Optional(testing::HasSubstr(R"("country":"no")")));
}

TEST_F(ApplicationTest, ASessionIsTheFirstUntilTheTutorialHasReachedTheDisk)
{
    const auto play = [&] {
        Application::Launch();
        game.Wait(100ms);
        Preferences::Get().SetString("tutorial", R"({"completed":false})");
        return Application::isFirstSession ? "first" : "later";
    };
    const DateTime start = host.clock.now;
    // The killed run leaves no tutorial on the disk, so the next run is still a first session.
    // That one ends normally, and the third finds its tutorial, completed or not.
    EXPECT_EQ(EarlierRun([&] { return EndByKill(), play(); }), "first");
    EXPECT_EQ(EarlierRun(play), "first");
    EXPECT_STREQ(play(), "later");
    EXPECT_EQ(host.clock.now - start, 300ms);
}

TEST_F(ApplicationTest, AMailsSubjectAndBodyAreEscaped)
{
    // A space becomes %20 rather than a plus, and é its two UTF-8 bytes.
    Application::MailTo("help+me@example.com", "a b+c", "é&x=1\n(ok)*~\\");
    EXPECT_THAT(host.device.openedUrls,
                testing::ElementsAre("mailto:help+me@example.com?subject=a%20b%2bc&body=%c3%a9%26x%3d1%0a(ok)*~%5c"));
}

TEST_F(ApplicationTest, ALinkIsOpenedWholeAndLoggedWithoutItsKeys)
{
    Logs::SetActive(true);
    Application::OpenURL("https://example.com/odds?token=abc&lang=en");
    EXPECT_THAT(host.device.openedUrls, testing::ElementsAre("https://example.com/odds?token=abc&lang=en"));
    EXPECT_TRUE(host.HasLogged("OpenUrl https://example.com/odds?token=***&lang=en"));
}

} // namespace
} // namespace zelkor
