// What takes time on the board: the bursts and floats of broken lines, the lightning and the curtain.

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/features/TutorialProgress.h"
#include "core/math/WeightList.h"
#include "engine/services/Haptics.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/boosters/LevelBoosters.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/floats/FloatManager.h"
#include "level/goals/LevelGoals.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "meta/tutorial/TutorialManager.h"
#include "ui/audio/SoundCfg.h"
#include "ui/motion/EffectController.h"

namespace zelkor {
namespace {

constexpr float kComboPause = 0.7f;
constexpr float kCheerPause = 0.5f;
// FloatLines shakes the level from this multiplier up, outside Adventure mode.
constexpr int kLeastShakingCombo = 6;
/// The tutorial's own boards are cleared by their one move.
constexpr int kFirstCheeredTutorialStep = 5;

constexpr int kLightningStrikes = 3;
// The first flight starts at the booster and takes longer; the later ones hop from square to
// square. Three strikes land at 0.5, 0.7 and 0.9 seconds.
constexpr float kFirstStrikeTime = 0.5f;
constexpr float kNextStrikeTime = 0.2f;

constexpr float kCurtainTime = 0.6f;
constexpr float kCurtainHold = 0.2f;
constexpr float kEmptyFieldCurtainDelay = 0.4f;

// The level panel must exist by the time this is called, as the instance is dereferenced at once.
LevelPanel& Level()
{
    return *LevelPanel::instance;
}

} // namespace

void LevelField::PlayLineEffect(Vec2 squares, float degrees, const std::string& color)
{
    if (LevelController::skipAnimations)
        return;

    const LevelTheme& theme = *Level().theme;
    auto& effect = theme.breakEffectTemplate.Instantiate<ColoredEffectController>(*container);
    // Squares count downwards while the scene's y axis points up, hence the minus. With a cell
    // size of 80, the point (2, 3) lands at (160, -240) in the container.
    effect.GetNode().SetLocalPosition(Vec2(squares.x, -squares.y) * float(theme.cellSize)).SetRotation(degrees);
    effect.SetColors(color);
    effect.PlayEffect();
}

// Returns the sequence still open, so that a caller can append to it, as CheerEmptyField does.
// With a combo of 3 and two lines outside Adventure, the score and the combo show at 0 seconds,
// the cheer at 0.7, and whatever is appended next at 1.2.
Sequence LevelField::FloatLines(const LevelBlock& block, int linesCount, int score)
{
    // Taken now and captured by value, because the callbacks run later, when the piece may have
    // moved. The combo is copied below for the same reason.
    const Vec2 start = Level().fieldArea->WorldToLocal(block.container->WorldPosition());
    Sequence floats(this);
    floats.AppendCallback(this, [=] { FloatManager::ScoreUp(score, *Level().fieldArea, start); });
    if (const int combo = comboMultiplier; Level().mode != GameMode::Adventure && combo > 1) {
        floats.AppendCallback(this, [=] { FloatManager::ComboUp(combo, *Level().fieldArea, start); });
        floats.AppendInterval(kComboPause);
        if (combo >= kLeastShakingCombo)
            Level().Shake();
    }
    if (linesCount > 1) {
        floats.AppendCallback(this, [=] { FloatManager::CheerUp(linesCount, *Level().fieldArea, start); });
        floats.AppendInterval(kCheerPause);
    }
    return floats;
}

void LevelField::CheerEmptyField(Sequence& floats)
{
    if (TutorialManager::isTutorial && Profile::tutorial.data->step < kFirstCheeredTutorialStep)
        return;
    // The curtain does not start inside this call and does not wait for the floats, while the text
    // joins the end of their queue.
    DelayedCall::Once(this, [this] { PlayCurtainAnimation(false, kEmptyFieldCurtainDelay); });
    floats.AppendCallback(this, [] { FloatManager::FullEmptyUp(*Level().fieldArea, {0, 0}); });
}

bool LevelField::ApplyLightning()
{
    // Or this one could be spent on the squares, or on a win, that the one before is about to take.
    FinishLightnings();
    if (Level().state != GameState::Active || Level().goals->IsLevelComplete(true))
        return false;

    WeightList<FieldCell*> candidates;
    for (FieldCell* cell : cells) {
        if (!cell->isEmpty())
            candidates.Add(cell, LightningWeight(*cell));
    }
    // Leaves before any sound or flight, so a false result means that nothing has changed.
    if (candidates.Count() == 0)
        return false;

    Application::snd().lightningStart.PlayEffect();
    Haptics::Play(Haptic::Medium);

    Node& flyer = Level().theme->lightningFlyTemplate.Instantiate(GetNode());
    flyer.SetWorldPosition(Level().boosters->lightning->GetNode().WorldPosition());
    Sequence flight(this);
    float time = kFirstStrikeTime;
    for (FieldCell* target : candidates.GetRandomUniqueList(kLightningStrikes)) {
        flight.Append(Tween::MoveWorld(flyer, target->center->WorldPosition(), std::exchange(time, kNextStrikeTime)));
        flight.AppendCallback(this, [this, target] { Strike(*target); });
    }
    flight.AppendCallback(&flyer, &Node::Destroy);
    // Kept so that FinishLightnings can complete the flight early, with its strikes.
    lightnings.push_back(flight);
    return true;
}

/// A square that stands alone is most in the way.
int LevelField::LightningWeight(const FieldCell& cell) const
{
    // Squares off the board count as taken. A corner thus starts at 5 and weighs 5 even with
    // nothing around it; two taken neighbours bring it to 7 and a weight of 1. An edge square
    // starts at 3 and weighs 20 while it stands alone.
    int neighbours = 0;
    for (int row = cell.row - 1; row <= cell.row + 1; ++row) {
        for (int col = cell.col - 1; col <= cell.col + 1; ++col) {
            const FieldCell* other = GetCell(col, row);
            neighbours += other != &cell && (!other || !other->isEmpty());
        }
    }
    return neighbours >= 7 ? 1 : neighbours >= 4 ? 5 : 20;
}

void LevelField::Strike(FieldCell& cell)
{
    Application::snd().lightningHit.PlayEffect();
    auto& burst = Level().theme->lightningBoomTemplate.Instantiate<EffectController>(*container);
    burst.GetNode().SetWorldPosition(cell.center->WorldPosition());
    burst.PlayEffect();
    cell.Break();
    // A piece that is being held now fits elsewhere, and completes other lines.
    lastFakeBlock.reset();
    Haptics::Play(Haptic::Medium);
}

void LevelField::FinishLightnings()
{
    // The member list is emptied before any flight completes, so the strikes that this sets off
    // run while the loop walks a list of its own.
    for (const Tween& flight : std::exchange(lightnings, {}))
        flight.Complete();
}

// The curtain rises for 0.6 seconds, holds for 0.2 and falls for 0.6, so it ends 1.4 seconds after
// the delay. FadeCurtainOut and EndCurtain carry it on, and isCurtainAnimation stays set until the
// last of them.
void LevelField::PlayCurtainAnimation(bool animate, float delay)
{
    Level().blocks->StopUserActions();
    isCurtainAnimation = true;
    animateBlocks = animate;
    if (animateBlocks)
        Level().blocks->HideBlocks();
    for (FieldCell* cell : cells)
        cell->PrepareFakeForCurtain();

    // Two curtains at once would both drive the alpha of the same squares.
    curtainTween.Kill();
    curtainTween = Tween::Value(this, 0, 1, kCurtainTime, [this](float share) { SetCurtainHeight(share); })
                       .SetDelay(delay)
                       .OnStart(this, [] { Application::snd().curtainAnimation.PlayEffect(); })
                       .OnComplete(this, &LevelField::FadeCurtainOut);
}

void LevelField::FadeCurtainOut()
{
    const auto showViews = [this] {
        for (FieldCell* cell : cells)
            cell->SetViewVisible(true);
    };
    // The squares' views are switched on at the start of the fall, under a curtain that still
    // covers every row. Running the share from 1 to 0 uncovers the top row first.
    curtainTween = Tween::Value(this, 1, 0, kCurtainTime, [this](float share) { SetCurtainHeight(share); })
                       .SetDelay(kCurtainHold)
                       .OnStart(this, showViews)
                       .OnComplete(this, &LevelField::EndCurtain);
}

void LevelField::EndCurtain()
{
    isCurtainAnimation = false;
    // Brings back the tray that PlayCurtainAnimation hid, and only if it did.
    if (animateBlocks)
        Level().blocks->StartBlockAnimation();
}

/// From the bottom of the board.
void LevelField::SetCurtainHeight(float share)
{
    // Each row fades in over its own slice of the share. With 8 rows and a share of 0.55 the
    // height is 4.4 rows: rows 4 to 7 are opaque, row 3 has an alpha of 0.4, and those above are
    // clamped to 0.
    for (FieldCell* cell : cells)
        cell->SetFakeAlpha(Clamp01(float(rows) * share - float(rows - 1 - cell->row)));
}

} // namespace zelkor
