/*
 * Checks that the moments in SoundCfg and the files in the Sounds folder match one to one. The
 * members of SoundCfg are listed by hand as member pointers, single clips apart from groups, and a
 * size check at compile time keeps the lists as long as the struct. The test collects the clip
 * names of a default SoundCfg through these pointers and compares them with the names of the
 * files.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "engine/io/Resources.h"
#include "support/GameTest.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {
namespace {

constexpr SingleAudioClip SoundCfg::*kSingles[] = {
    &SoundCfg::menuMusic,       &SoundCfg::levelMusic,       &SoundCfg::tapBtn,
    &SoundCfg::windowOpen,      &SoundCfg::blockPlaced,      &SoundCfg::blockPlaceFailed,
    &SoundCfg::blockTook,       &SoundCfg::classicLose,      &SoundCfg::classicRecord,
    &SoundCfg::adventureLose,   &SoundCfg::adventureWin,     &SoundCfg::curtainAnimation,
    &SoundCfg::noMoves,         &SoundCfg::jigsawPlaced,     &SoundCfg::jigsawStartFlight,
    &SoundCfg::recordHited,     &SoundCfg::blockExtraPlaced, &SoundCfg::extraBlockOpen,
    &SoundCfg::extraBlockClose, &SoundCfg::lightningStart,   &SoundCfg::spentLife,
    &SoundCfg::reviveTick,      &SoundCfg::reviveElapsed,    &SoundCfg::giveItem,
    &SoundCfg::openBank,        &SoundCfg::chestShake,       &SoundCfg::chestOpen,
    &SoundCfg::chestJump,       &SoundCfg::chestShow,        &SoundCfg::avatarKey,
    &SoundCfg::eventSuccess,    &SoundCfg::wheelSpin,        &SoundCfg::wheelPrize,
    &SoundCfg::wheelLevelup,    &SoundCfg::starSmashPrize,   &SoundCfg::starBreakBlock,
    &SoundCfg::starStartFlying};
// The size check below only adds up bytes, so it can't notice an entry listed twice in place of
// another. The test does: the repeated clip then stands twice among the clips and once among the
// files.
constexpr GroupAudioClip SoundCfg::*kGroups[] = {
    &SoundCfg::progressBarFill, &SoundCfg::linesBreaked,   &SoundCfg::gemFlyComplete,
    &SoundCfg::comboHeartBeat,  &SoundCfg::stoneDestroyed, &SoundCfg::blockRotate,
    &SoundCfg::lightningHit,    &SoundCfg::bucksReceived,  &SoundCfg::starSmash};
// A moment added to the configuration and not to these lists would escape the test.
static_assert(sizeof(SoundCfg) ==
              std::size(kSingles) * sizeof(SingleAudioClip) + std::size(kGroups) * sizeof(GroupAudioClip));

using ShippedSoundsTest = GameTest;

TEST_F(ShippedSoundsTest, EveryMomentHasAClipOfItsOwnAndEveryClipAMoment)
{
    const SoundCfg sounds;
    std::vector<std::string> clips;
    for (const auto single : kSingles)
        clips.push_back((sounds.*single).clip);
    for (const auto group : kGroups) {
        // A group with a single variation would be no different from a single clip, so at least
        // two are required.
        EXPECT_GE((sounds.*group).variations.size(), 2u) << (sounds.*group).variations.at(0).clip;
        for (const SingleAudioClip& variation : (sounds.*group).variations)
            clips.push_back(variation.clip);
    }

    std::set<std::string> baked;
    for (const auto& file : std::filesystem::directory_iterator(Resources::Locate("Sounds"))) {
        EXPECT_EQ(file.path().extension(), ".ogg") << file.path();
        // The configuration names clips with their folder but without an extension, so a file
        // x.ogg is noted as "Sounds/x".
        baked.insert("Sounds/" + file.path().stem().string());
    }
    // The vector keeps repeats and the set can't, so a clip shared by two moments fails, as does a
    // moment without a file or a file without a moment.
    EXPECT_THAT(clips, testing::UnorderedElementsAreArray(baked));
}

} // namespace
} // namespace zelkor
