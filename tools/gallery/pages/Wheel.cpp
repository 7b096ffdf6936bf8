/*
 * Stages the wheel's window and the menu in the states that spinning leads to. The stagings build
 * on each other: OpenWheel starts the game, UseSpins closes the window and uses up spins, and
 * StageAfterSpins opens it again.
 */
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfileWheel.h"
#include "gallery/GalleryPage.h"
#include "meta/wheel/WheelPanel.h"

namespace zelkor {
namespace {

Driver& OpenWheel(Driver& game)
{
    const auto giveRules = [] { Cfg::wheel->infoUrl = "https://example.org/rules"; };
    return game.StartWith({.level = 18, .items = {{"bucks", 1250}}, .prepare = giveRules})
        .Wait(1s)
        .Tap("wheelBtn")
        .Wait(1s);
}

Driver& UseSpins(Driver& game, int count)
{
    OpenWheel(game).Tap("WheelPanel/closeBtn");
    // Spins in the profile alone, so no animation has to be waited for.
    for (int spin = 0; spin < count; ++spin)
        Profile::wheel.Spin();
    return game;
}

void StageAfterSpins(Driver& game, int count)
{
    UseSpins(game, count);
    WheelPanel::Show();
    game.Wait(1s);
}

void StageTicking(Driver& game)
{
    // A fixed wait could miss the ticker's swing, so the picture waits for the angle itself.
    OpenWheel(game).Tap("freeBtn").Wait(3s).WaitUntil([&] { return game.Get("ticker").Rotation() > 11; });
}

void StageClovers(Driver& game)
{
    OpenWheel(game);
    Cfg::wheel->extraFreeSpins = 0;
    // Items get no weight and the other slots equal weight, so the spin must end on a slot that is
    // not an item.
    for (WheelSlotData& slot : *Cfg::wheel->slots)
        slot.weight->front() = slot.IsItem() ? 0 : 1;
    game.Tap("freeBtn").Wait(8100ms);
}

const GalleryPage pages[] = {
    {"WheelPanel", OpenWheel},
    {"WheelPanel-ticking", StageTicking},
    {"WheelPanel-clovers", StageClovers},
    {"WheelPanel-ad", [](Driver& game) { StageAfterSpins(game, 3); }},
    {"WheelPanel-noSpins", [](Driver& game) { StageAfterSpins(game, 6); }},
    {"MainMenuPanel-noSpins", [](Driver& game) { UseSpins(game, 6); }},
};

} // namespace
} // namespace zelkor
