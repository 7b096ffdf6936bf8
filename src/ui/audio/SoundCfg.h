/*
 * Gathers the game's sounds in one object, so that callers name a member instead of spelling out a
 * resource path. A member is built in place from its path and, where copies may start in a burst,
 * from one of the two gaps declared first. The members hold no playing state of the music:
 * SoundController keeps that, and refers back to the clip it was given.
 */
#pragma once

#include "ui/audio/AudioClips.h"

namespace zelkor {

/// Every sound of the game. The clips are baked at their final loudness, so all play at volume 1.
///
///     Application::snd().tapBtn.PlayEffect();
struct SoundCfg {
    /// In seconds. Copies of a clip that start together add up and distort.
    static constexpr float kBurstGap = 0.05f;
    // Twice the burst gap. Two windows that open 0.06 s apart fall within this gap, though they
    // would be outside kBurstGap.
    static constexpr float kWindowGap = 0.1f;

    // SoundController::SetMusic keeps the address of the clip it is given and tells tracks apart
    // by that address. A clip used as music must therefore outlive its playing, and a copy of it
    // would count as another track.
    SingleAudioClip menuMusic{"Sounds/menuMusic"};
    SingleAudioClip levelMusic{"Sounds/levelMusic"};
    SingleAudioClip tapBtn{"Sounds/tapBtn", kBurstGap};
    GroupAudioClip progressBarFill{"Sounds/progressBarFill", 3};
    SingleAudioClip windowOpen{"Sounds/windowOpen", kWindowGap};
    SingleAudioClip blockPlaced{"Sounds/blockPlaced"};
    SingleAudioClip blockPlaceFailed{"Sounds/blockPlaceFailed"};
    SingleAudioClip blockTook{"Sounds/blockTook"};
    GroupAudioClip linesBreaked{"Sounds/linesBreaked", 8};
    SingleAudioClip classicLose{"Sounds/classicLose"};
    SingleAudioClip classicRecord{"Sounds/classicRecord"};
    SingleAudioClip adventureLose{"Sounds/adventureLose"};
    SingleAudioClip adventureWin{"Sounds/adventureWin"};
    // In a group the gap comes third, after the integer; in a single clip it comes second, right
    // after the path.
    GroupAudioClip gemFlyComplete{"Sounds/gemFlyComplete", 4, kBurstGap};
    SingleAudioClip curtainAnimation{"Sounds/curtainAnimation"};
    SingleAudioClip noMoves{"Sounds/noMoves"};
    GroupAudioClip comboHeartBeat{"Sounds/comboHeartBeat", 2};
    GroupAudioClip stoneDestroyed{"Sounds/stoneDestroyed", 3, kBurstGap};
    // GiveItemPanel also plays this when a reward lands on the profile button, so a change of the
    // clip is heard there too.
    SingleAudioClip jigsawPlaced{"Sounds/jigsawPlaced", kBurstGap};
    SingleAudioClip jigsawStartFlight{"Sounds/jigsawStartFlight"};
    SingleAudioClip recordHited{"Sounds/recordHited"};
    SingleAudioClip blockExtraPlaced{"Sounds/blockExtraPlaced"};
    SingleAudioClip extraBlockOpen{"Sounds/extraBlockOpen"};
    SingleAudioClip extraBlockClose{"Sounds/extraBlockClose"};
    GroupAudioClip blockRotate{"Sounds/blockRotate", 3};
    SingleAudioClip lightningStart{"Sounds/lightningStart"};
    GroupAudioClip lightningHit{"Sounds/lightningHit", 3};
    SingleAudioClip spentLife{"Sounds/spentLife"};
    SingleAudioClip reviveTick{"Sounds/reviveTick"};
    SingleAudioClip reviveElapsed{"Sounds/reviveElapsed"};
    SingleAudioClip giveItem{"Sounds/giveItem"};
    SingleAudioClip openBank{"Sounds/openBank"};
    GroupAudioClip bucksReceived{"Sounds/bucksReceived", 3, kBurstGap};
    SingleAudioClip chestShake{"Sounds/chestShake"};
    SingleAudioClip chestOpen{"Sounds/chestOpen"};
    SingleAudioClip chestJump{"Sounds/chestJump"};
    SingleAudioClip chestShow{"Sounds/chestShow"};
    SingleAudioClip avatarKey{"Sounds/avatarKey", kBurstGap};
    SingleAudioClip eventSuccess{"Sounds/eventSuccess"};
    SingleAudioClip wheelSpin{"Sounds/wheelSpin"};
    SingleAudioClip wheelPrize{"Sounds/wheelPrize"};
    SingleAudioClip wheelLevelup{"Sounds/wheelLevelup"};
    GroupAudioClip starSmash{"Sounds/starSmash", 3, kBurstGap};
    SingleAudioClip starSmashPrize{"Sounds/starSmashPrize"};
    SingleAudioClip starBreakBlock{"Sounds/starBreakBlock"};
    SingleAudioClip starStartFlying{"Sounds/starStartFlying"};
};

} // namespace zelkor
