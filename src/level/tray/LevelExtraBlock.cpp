/*
 * Runs the warehouse slot: restores it from the level data, animates its door and lock, and takes
 * in a piece dropped on it. `isOpened` is the state that counts; callers change it and then call
 * UpdateState, which brings the nodes in line. A dragged piece asks IsOverZone when it is let go,
 * and PutBlock follows once its flight has ended.
 */
#include "level/tray/LevelExtraBlock.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "engine/input/Input.h"
#include "engine/services/Haptics.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "scheme/level/BlocksData.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {
namespace {

constexpr float kLockTime = 0.2f;
constexpr float kDoorTime = 0.5f;

} // namespace

void LevelExtraBlock::Init(const LevelData& levelData)
{
    GetNode().SetActive(Profile::events.IsEventStarted("openWarehouse"));
    isOpened = levelData.isExtraBlock;
    UpdateState(false);

    const auto parked = PieceText::ReadEntry(levelData.extraBlock.OrEmpty(), Cfg::blocks);
    std::vector<std::string> noMixins;
    // Without a readable entry the name is empty and the slot stays empty. Fill needs a list it
    // can change, hence the named empty one.
    block->Fill(parked.value_or(""), Cfg::colors.front(), noMixins);
}

void LevelExtraBlock::UpdateState(bool isAnimation)
{
    // Both animations move the same two nodes, so one that is still running must not go on beside
    // the next.
    movingTween.Kill();
    lockTween.Kill();
    if (!isAnimation)
        ShowAtOnce();
    else if (isOpened)
        AnimateOpening();
    else
        AnimateClosing();
}

void LevelExtraBlock::ShowAtOnce()
{
    movingPart->SetLocalPosition({0, isOpened ? -moveDistance : 0});
    lockerIcon->SetActive(!isOpened).SetScale(isOpened ? lockerMinScale : 1);
}

void LevelExtraBlock::AnimateOpening()
{
    Application::snd().extraBlockOpen.PlayEffect();
    lockTween =
        Tween::Scale(*lockerIcon, lockerMinScale, kLockTime).OnComplete(this, [this] { lockerIcon->SetActive(false); });
    // The door waits for the lock: the lock shrinks until 0.2 s, then the door slides until 0.7 s.
    movingTween = Tween::MoveLocal(*movingPart, {0, -moveDistance}, kDoorTime).SetDelay(kLockTime);
}

void LevelExtraBlock::AnimateClosing()
{
    Application::snd().extraBlockClose.PlayEffect();
    lockerIcon->SetActive(false).SetScale(lockerMinScale);
    movingTween =
        Tween::MoveLocal(*movingPart, {0, 0}, kDoorTime).OnComplete(this, [this] { lockerIcon->SetActive(true); });
    // The opening in reverse: the delay equals the door's time, so the lock is shown at 0.5 s and
    // has grown to full size at 0.7 s.
    lockTween = Tween::Scale(*lockerIcon, 1, kLockTime).SetDelay(kDoorTime);
}

bool LevelExtraBlock::IsOverZone(Vec2 totalOffset) const
{
    const Node& zone = GetNode();
    return isOpened && block->IsEmpty() &&
           zone.LocalRect().Contains(zone.WorldToLocal(Input::PointerPosition()) + totalOffset);
}

void LevelExtraBlock::PutBlock(LevelBlock& piece)
{
    LevelPanel& level = *LevelPanel::instance;
    // The copy has to be made before Clear empties the source. The refill follows, so that the
    // test below already sees the new pieces if the last slot was emptied.
    block->CopyBlock(piece);
    piece.Clear();
    level.blocks->CheckAllEmpty();
    Haptics::Play(Haptic::Light);

    // Parking is no move and tests nothing. But with no piece that fits, no move would come to make the test.
    if (level.state == GameState::Active && !level.field->HasMoves() && !level.blocks->HasSpareMove()) {
        level.UpdateState();
        level.field->CheckGameOverLater();
    }
}

} // namespace zelkor
