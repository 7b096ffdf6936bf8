// Which window each menu opens by itself when several are due.

#include <span>

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/features/ProfileAvatars.h"
#include "app/profile/features/ProfileWheel.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/starfall/StarfallManager.h"
#include "scheme/config/AdsConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/StarfallData.h"
#include "scheme/config/features/WheelData.h"
#include "support/GameTest.h"
#include "support/Menus.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

// A minimum level of 1000 lies far above the player's 47, so it holds a feature back until a rule
// lowers it to 1.
constexpr int kLevel = 47;
constexpr int kOutOfReach = 1000;

// Pairs the name of the window that must open with the step that makes it due. The step is a plain
// function pointer, so a lambda used here cannot capture anything.
struct Rule {
    const char* window;
    void (*makeDue)();
};

void MakeNothingDue()
{
    Cfg::avatars->minLevel = Cfg::starfall->minLevel = Cfg::wheel->minLevel = Cfg::piggy->minLevel = kOutOfReach;
    Cfg::ads->adsPromo->minLevel = kOutOfReach;
    Cfg::ads->removeAdTip->clear();
    // So that nothing but their levels holds these two back.
    Profile::settings.data->adsPromoStarted = Profile::wheel.data->shownDate = {};
}

/// These two start their event beforehand, unless its start is due too.
void EarnKeyChest()
{
    // The old minimum tells whether avatarsStart ran before. If it is still 1000, the event is
    // started here, so that its start window is no longer due; if it is already 1, the start is
    // left pending. This relies on the start rule standing before the chest rule in an order.
    if (std::exchange(Cfg::avatars->minLevel, 1) == kOutOfReach)
        AvatarsManager::CheckEvent(false);
    // Exactly as many keys as a chest costs, which is the least that makes it due.
    Profile::avatars.SetKeys(Cfg::avatars->events->front(), Cfg::avatars->keysToOpen);
}

void EarnStarPrize()
{
    // Works as for the key chest, with starfallStart as the rule that may have run before.
    if (std::exchange(Cfg::starfall->minLevel, 1) == kOutOfReach)
        StarfallManager::CheckEvent(false);
    StarfallManager::AddStars(10);
}

const Rule starterBundle{"StarterBundlePanel", [] { std::erase(*Profile::events.data->started, "showStarterBundle"); }};
const Rule avatarsStart{"AvatarsStartPanel", [] { Cfg::avatars->minLevel = 1; }};
const Rule starfallStart{"StarfallPanel", [] { Cfg::starfall->minLevel = 1; }};
// The level is won before the adventure menu opens, so the tip must name 48, the level reached,
// and not 47.
const Rule removeAdsTip{"RemoveAdsPanel", [] { Cfg::ads->removeAdTip->push_back(kLevel + 1); }};
const Rule adsPromo{"RemoveAdsPromoPanel", [] { Cfg::ads->adsPromo->minLevel = 1; }};
const Rule keyChest{"AvatarsPanel", EarnKeyChest};
const Rule starPrize{"StarfallPanel", EarnStarPrize};
const Rule wheel{"WheelPanel", [] { Cfg::wheel->minLevel = 1; }};
const Rule piggy{"PiggyPanel", [] { Cfg::piggy->minLevel = 1; }};
// Ends each order. Its empty name equals what WindowsOverMenu returns when no window is open.
const Rule nothing{"", [] {}};

const Rule kMainOrder[] = {avatarsStart, starfallStart, starterBundle, adsPromo, wheel, piggy, nothing};
const Rule kAdventureOrder[] = {starterBundle, avatarsStart, starfallStart, removeAdsTip, adsPromo,
                                keyChest,      starPrize,    piggy,         nothing};

/// The parameter is a place in a menu's order. That rule and all after it are due, and its window alone must open.
class MenuWindows : public GameTest, public testing::WithParamInterface<size_t> {
protected:
    void StartWithRulesDue(std::span<const Rule> order)
    {
        game.StartWith({.level = kLevel, .prepare = MakeNothingDue});
        // The menu is closed before the rules are applied, so that opening it again is what makes
        // it choose a window.
        UI::mainMenuPanel.Close();
        // For parameter 3 of the main order this makes adsPromo, wheel and piggy due, and adsPromo
        // is the one expected.
        for (const Rule& rule : order.subspan(GetParam()))
            rule.makeDue();
    }

    static std::string WindowsOverMenu()
    {
        std::string names;
        // Skips the bottom of the stack, which is the menu itself, so the stack must not be empty.
        // Names are joined without a gap: two open windows give a text that equals no single name.
        for (const Panel* screen : std::span(PanelManager::Stack()).subspan(1))
            names += screen->Name();
        return names;
    }
};

using MainMenuWindows = MenuWindows;
using AdventureMenuWindows = MenuWindows;

TEST_P(MainMenuWindows, TheFirstThatIsDueOpensAndNeverAChestOrAPrize)
{
    StartWithRulesDue(kMainOrder);
    // Both are due in each case but belong to the adventure menu, so they must not change what
    // opens here.
    keyChest.makeDue();
    starPrize.makeDue();
    UI::mainMenuPanel.Show();
    EXPECT_EQ(WindowsOverMenu(), kMainOrder[GetParam()].window);
}

TEST_P(AdventureMenuWindows, TheFirstThatIsDueOpensAfterTheRevealAndNeverTheWheel)
{
    StartWithRulesDue(kAdventureOrder);
    wheel.makeDue();
    ReturnFromWonLevel(game);
    // Nothing may open while blockTaps is still up. The choice is checked once it has gone.
    EXPECT_EQ(WindowsOverMenu(), "");
    game.WaitUntil([this] { return !game.Sees("blockTaps"); });
    EXPECT_EQ(WindowsOverMenu(), kAdventureOrder[GetParam()].window);
}

INSTANTIATE_TEST_SUITE_P(Rules, MainMenuWindows, testing::Range<size_t>(0, std::size(kMainOrder)));
INSTANTIATE_TEST_SUITE_P(Rules, AdventureMenuWindows, testing::Range<size_t>(0, std::size(kAdventureOrder)));

} // namespace
} // namespace zelkor
