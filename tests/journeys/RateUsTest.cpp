/*
 * Checks what the rating window leads to: five stars ask the platform for a review, fewer open a
 * mail to support, and closing it does neither. Most tests reach the window by winning the level
 * that is set to bring it up, then tap stars and the action button. The fake host records
 * launches, opened addresses and advertisements, and these are compared at the end.
 */
#include "app/Cfg.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Deployment.h"
#include "meta/menu/RateUsPanel.h"
#include "scheme/config/MainConfigData.h"
#include "support/GameTest.h"
#include "support/Menus.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

class RateUsJourney : public GameTest {
protected:
    // The player's level and rateUsLevel are both 5, so winning that level brings the window up.
    // Returns once the stars can be seen and a second has passed.
    Driver& WinTheLevelThatAsks()
    {
        StartInMenu(game, {.level = 5, .prepare = [] { Cfg::main->rateUsLevel = 5; }});
        Deployment::current.supportMail = "help@example.test";
        return ReturnFromWonLevel(game).WaitFor("star1").Wait(1s);
    }

    /// As "**---".
    std::string Stars() const
    {
        const auto& panel = *UI::rateUsPanel.As<RateUsPanel>();
        std::string shown;
        // A star counts as full if it shows the very sprite the panel keeps for full ones; the
        // order is that of the panel's list.
        for (const RateUsStar& star : panel.stars)
            shown += star.image->GetSprite() == panel.fullStarSprite ? '*' : '-';
        return shown;
    }
};

TEST_F(RateUsJourney, FiveStarsStartTheReviewAlthoughTheWindowHasClosed)
{
    // Holds the platform's answer back until Answer is called, so that it arrives when the window
    // is long gone. The launch must not depend on the window still existing.
    host.review.holdsAnswers = true;
    WinTheLevelThatAsks().Tap("star5");
    EXPECT_EQ(Stars(), "*****");
    EXPECT_TRUE(game.Sees("thumbIcon"));
    EXPECT_FALSE(game.Sees("mailIcon"));

    game.Tap("actionBtn").Wait(1s);
    EXPECT_FALSE(game.Sees("RateUsPanel"));
    EXPECT_EQ(host.review.launches, 0);
    host.review.Answer();
    EXPECT_EQ(host.review.launches, 1);
    EXPECT_TRUE(host.device.openedUrls.empty());
}

TEST_F(RateUsJourney, ComingBackFromTheReviewBringsNoInterstitial)
{
    const auto stayAway = [&] { game.Pause().Wait(1h).Resume().Wait(2s); };
    StartInMenu(game, {.level = 30});
    // The delay between advertisements counts from the first time that one is asked for.
    stayAway();
    // Drops whatever the first absence showed, so that the checks below count from here.
    host.ads.shown.clear();

    RateUsPanel::Show();
    game.Wait(1s).Tap("star5").Tap("actionBtn");
    stayAway();
    EXPECT_TRUE(host.ads.shown.empty());
    // The next absence is an ordinary one and brings an advertisement again, so the review excuses
    // a single return.
    stayAway();
    EXPECT_EQ(host.ads.shown.size(), 1u);
}

TEST_F(RateUsJourney, FewerStarsOpenAMailToSupport)
{
    WinTheLevelThatAsks();
    EXPECT_EQ(Stars(), "-----");
    EXPECT_FALSE(game.Sees("actionBtn"));

    // The rating can be lowered: the fifth star empties and the icon changes from the thumb to the
    // mail.
    game.Tap("star5").Tap("star4");
    EXPECT_EQ(Stars(), "****-");
    EXPECT_TRUE(game.Sees("mailIcon"));
    EXPECT_FALSE(game.Sees("thumbIcon"));

    game.Tap("actionBtn").Wait(1s);
    EXPECT_FALSE(game.Sees("RateUsPanel"));
    EXPECT_EQ(host.review.launches, 0);
    ASSERT_EQ(host.device.openedUrls.size(), 1u);
    // Spaces in the subject must be escaped as %20 in a mailto address. The rest of the body is
    // left open by comparing the beginning.
    EXPECT_TRUE(host.device.openedUrls[0].starts_with("mailto:help@example.test?subject=Zelkor%20feedback&body=Hello"));
}

TEST_F(RateUsJourney, ClosingTheWindowSendsNothing)
{
    // Five stars are chosen first, so a choice alone must not start a review.
    WinTheLevelThatAsks().Tap("star5").Tap("RateUsPanel/closeBtn").Wait(3s);
    EXPECT_FALSE(game.Sees("RateUsPanel"));
    EXPECT_EQ(host.review.launches, 0);
    EXPECT_TRUE(host.device.openedUrls.empty());
}

} // namespace
} // namespace zelkor
