/*
 * Spins the wheel with a rigged document, so that the winning slot is known, and checks prizes,
 * ads, sector levels and the change of day. StartRigged gives weight to one slot only, Spin taps a
 * button and waits the turn out, and Pointed and Sector read the result from the drawn wheel. The
 * prize reaches the profile's storage before the player sees it, and several tests close, pause or
 * flush in the middle of a turn to show that it is neither lost nor paid twice.
 */
#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/features/ProfileWheel.h"
#include "core/stats/Stats.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "meta/wheel/WheelPanel.h"
#include "services/stats/events/ProfileBusEvents.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

// Positions in the list of slots that StartRigged writes; they have to change along with its
// order.
constexpr int kBucksSlot = 1;
constexpr int kExtraSlot = 3;

class Wheel : public GameTest {
protected:
    /// One free spin and two for ads, all of which land on that slot. The main menu opens the window by itself.
    void StartRigged(int luckySlot)
    {
        const auto rig = [=] {
            // Clears the day on which the window was last shown, so that it opens by itself after
            // the start.
            Profile::wheel.data->shownDate = {};
            Cfg::wheel->adSpins = 2;
            Cfg::wheel->extraFreeSpins = 0;
            // Each pair holds the value for a sector's lowest level and the one after an upgrade.
            // For bucks that means 10 for the first win and 200 for the later ones.
            Cfg::wheel->slots = {{.give = "lifes", .count = {1, 2}, .weight = {0, 0}},
                                 {.give = "bucks", .count = {10, 200}, .weight = {0, 0}},
                                 {.give = "rotator", .count = {1, 2}, .weight = {0, 0}},
                                 {.give = "extra", .count = {2, 0}, .weight = {0, 0}},
                                 {.give = "lightning", .count = {1, 2}, .weight = {0, 0}}};
            // With all other weights at zero, the draw can only land here, at either level.
            Cfg::wheel->slots->at(luckySlot).weight = {1, 1};
        };
        game.StartWith({.level = 18, .prepare = rig}).Wait(1s);
    }

    // Long enough for the turn and the prize window after it, so the next tap finds the wheel at
    // rest.
    void Spin(std::string_view button) { game.Tap(button).Wait(13s); }

    static WheelPanel& Window() { return *UI::wheelPanel.As<WheelPanel>(); }
    static WheelSector& Sector(int index) { return *Window().sectors->items.at(index); }

    /// The index of the sector that stands highest.
    static int Pointed()
    {
        const auto height = [](const auto& sector) { return sector->icon->GetNode().WorldPosition().y; };
        // Judges by where the icons really stand, so a wheel that pays one slot but stops at
        // another is noticed.
        return std::ranges::max(Window().sectors->items, {}, height)->GetInfo().index;
    }
};

TEST_F(Wheel, ADaysSpinsRunOutAndMidnightBringsNewOnesAtTheLowestLevels)
{
    StartRigged(kBucksSlot);
    std::vector<std::string> sources;
    Stats::Add<AccureItemsEvent>({&host, [&](const AccureItemsEvent& grant) { sources.push_back(grant.source); }});
    EXPECT_FALSE(game.Sees("infoBtn"));
    Spin("freeBtn");
    EXPECT_EQ(game.Items("bucks"), 10);
    EXPECT_EQ(Pointed(), kBucksSlot);
    EXPECT_EQ(Sector(kBucksSlot).count->Text(), "200");
    EXPECT_THAT(game.Text("spinLabel"), HasSubstr("1/3"));
    EXPECT_GT(std::ranges::count(host.haptics.played, Haptic::Light), 10);

    // An ad that is closed early gives no spin: the count stays at 1 and no grant is recorded for
    // it.
    host.ads.outcome = FakeAdNetwork::Outcome::ClosedEarly;
    Spin("adBtn");
    EXPECT_EQ(Profile::wheel.GetSpinsCount(), 1);
    host.ads.outcome = FakeAdNetwork::Outcome::Watched;
    Spin("adBtn");
    Spin("WheelPanel/wheelBtn");
    // The free spin gave 10 and the two for ads gave 200 each, as the sector had been upgraded by
    // the first win.
    EXPECT_EQ(game.Items("bucks"), 410);
    EXPECT_THAT(sources, testing::ElementsAre("wheel_free", "wheel_rewarded", "wheel_rewarded"));

    EXPECT_TRUE(game.Sees("noSpinsContainer"));
    EXPECT_FALSE(game.Sees("MainMenuPanel/wheelBtn"));
    Spin("WheelPanel/wheelBtn");
    // One ad closed early and two watched make three; the last tap, with no spins left, shows
    // none.
    EXPECT_THAT(host.ads.Placements(), testing::Contains("lucky_wheel").Times(3));

    // Leads to 3 s before midnight: at 10:00 the jump is 13 h 59 min 57 s. After 2 s it is still
    // the old day, and the 6 s that follow cross into the new one, with the sector back at 10.
    game.JumpClock(24h - host.clock.now.TimeOfDay() - 3s).Wait(2s);
    EXPECT_FALSE(game.Sees("freeBtn"));
    game.Wait(6s);
    EXPECT_EQ(Sector(kBucksSlot).count->Text(), "10");
    EXPECT_EQ(game.Text("MainMenuPanel/wheelBtn/counter"), "3");
    Spin("freeBtn");
    EXPECT_EQ(game.Items("bucks"), 420);
}

TEST_F(Wheel, ATurningWheelIgnoresTapsAndPaysOnceAcrossPausesAndMidnight)
{
    StartRigged(kBucksSlot);
    // The second tap and the closing come while the wheel turns and must do nothing. No prize is
    // shown yet, and no ad was started by the extra tap.
    game.Tap("freeBtn").Tap("freeBtn").Tap("WheelPanel/closeBtn").Wait(2s);
    EXPECT_EQ(game.Items("bucks"), 0);
    EXPECT_TRUE(host.ads.shown.empty());

    // A whole day passes during the pause, so the turn ends on another date than it began; the
    // prize is still paid once.
    game.Pause().JumpClock(24h).Resume().Wait(1s).Pause().Resume().Wait(5s);
    EXPECT_TRUE(UI::giveItemPanel.isShow);
    game.Wait(6s).Tap("WheelPanel/closeBtn");
    EXPECT_FALSE(UI::wheelPanel.isShow);
    EXPECT_EQ(game.Items("bucks"), 10);
}

TEST_F(Wheel, ClosingTheGameDuringASpinKeepsThePrizeAndTheWindowOpensByItselfOnceADay)
{
    EarlierRun([&] {
        StartRigged(kBucksSlot);
        game.Tap("freeBtn").Wait(2s);
    });
    EarlierRun([&] {
        game.Start().Wait(1s);
        EXPECT_FALSE(UI::wheelPanel.isShow);
        // An ad is offered and no free spin, so the spin that was cut short by the close counts as
        // used.
        EXPECT_TRUE(game.Tap("wheelBtn").Sees("adBtn"));
    });
    game.JumpClock(24h).Start().Wait(1s);
    EXPECT_TRUE(game.Sees("freeBtn"));
    EXPECT_EQ(game.Items("bucks"), 10);
}

TEST_F(Wheel, WheneverASpinReachesTheDiskItsPrizeIsThereOnce)
{
    StartRigged(kBucksSlot);
    game.Tap("freeBtn");
    for (int second = 0; second < 14; ++second) {
        if (second == 5) {
            // The player's count still stands at 0 half way through the turn, while the flushed
            // storage already holds the 10.
            EXPECT_EQ(game.Items("bucks"), 0);
        }
        // With no pause before it, as when the game is killed or loses its display.
        Profile::Flush();
        // The digit class after the 10 keeps 100 or 105 from passing as the prize. The first round
        // runs straight after the tap, before any time has passed.
        EXPECT_THAT(host.FlushedString("storage").value_or(""), testing::ContainsRegex(R"("bucks": ?10[^0-9])"))
            << second;
        game.Wait(1s);
    }
    EXPECT_EQ(game.Items("bucks"), 10);
}

TEST_F(Wheel, CloversUpgradeOtherSectorsAndAnExtraWinWithNoneEndsToo)
{
    StartRigged(kExtraSlot);
    game.Tap("freeBtn").Wait(8s);
    EXPECT_TRUE(game.Sees("clover"));
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("clover"));
    EXPECT_EQ(Window().GetState(), WheelState::ReceivePrize);
    // Two sectors upgraded by the slot's count of 2, and the winning one itself, which rises after
    // its win.
    EXPECT_EQ(std::ranges::count(Window().sectors->items, 1, [](const auto& item) { return item->GetInfo().level; }),
              3);
    EXPECT_EQ(host.audio.Count("Sounds/wheelLevelup"), 1);

    game.Wait(1s).Tap("adBtn").Wait(9s);
    // The upgraded slot has a count of 0, so this second win has nothing to hand out; the wheel
    // must come to rest all the same and not wait for clovers.
    EXPECT_EQ(Profile::wheel.GetSpinsCount(), 2);
    EXPECT_EQ(Window().GetState(), WheelState::Idle);
}

TEST_F(Wheel, ItsRulesAreAPageThatOnlyADocumentThatNamesOneOffers)
{
    StartRigged(kBucksSlot);
    EXPECT_FALSE(game.Sees("infoBtn"));
    game.Tap("WheelPanel/closeBtn").Wait(1s);

    // Changed while the window is closed, so that opening it again picks the address up.
    Cfg::wheel->infoUrl = "https://example.org/wheel-rules";
    game.Tap("wheelBtn").Wait(1s).Tap("infoBtn");
    EXPECT_EQ(host.device.openedUrls, std::vector<std::string>{"https://example.org/wheel-rules"});
    EXPECT_TRUE(UI::wheelPanel.isShow);
}

TEST_F(Wheel, ADocumentWithoutSlotsTurnsItOff)
{
    // Overridden before the start, so the game loads a wheel without slots, where StartRigged
    // changes the document afterwards.
    OverrideDocument<WheelData>(host, "wheel", [](WheelData& wheel) { wheel.slots = kEmpty; });
    game.StartWith({.level = 18}).Wait(1s);
    EXPECT_FALSE(Profile::wheel.IsOpenedByLevel());
    // Called directly, to show that the window itself refuses to open and is not just out of reach
    // for lack of a button.
    WheelPanel::Show();
    EXPECT_FALSE(UI::wheelPanel.isShow);
    EXPECT_FALSE(game.Sees("wheelBtn"));
}

} // namespace
} // namespace zelkor
