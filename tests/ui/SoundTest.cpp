/*
 * Plays effects and music against the test host's audio, moving the game's time by hand. Effects
 * are judged by the voices they add, music by the current track and its loudness in decibels.
 * SoundController holds the muting and music state, so each music test's calls build on the ones
 * before.
 */
#include <cmath>

#include "support/BareStage.h"
#include "support/GameTest.h"
#include "ui/audio/SoundCfg.h"
#include "ui/audio/SoundController.h"

namespace zelkor {
namespace {

struct SoundTest : GameTest {
    SoundTest() { BareStage::Launch(); }

    static SoundCfg& snd() { return Application::snd(); }
    std::string Track() const { return host.audio.Music() ? host.audio.Music()->clip : ""; }
    // Needs music to be playing, as the pointer is not checked here; 0 is full gain and -20 a
    // tenth of it.
    float Decibels() const { return 20 * std::log10(host.audio.Music()->gain.load()); }
};

TEST_F(SoundTest, AnEffectWaitsOutItsDelayEvenWhileMuted)
{
    SingleAudioClip clip("Sounds/noMoves", 0.5f);
    // Each call moves the clock on from the last one and empties the voices, so any voice found is
    // new.
    const auto playsAfter = [&](TimeSpan span) {
        game.JumpClock(span);
        host.audio.voices.clear();
        clip.PlayEffect();
        return !host.audio.voices.empty();
    };
    EXPECT_TRUE(playsAfter(0s));
    EXPECT_FALSE(playsAfter(300ms));
    // 300 and 200 ms together reach the delay of 0.5 s. A clock set back by an hour must not lock
    // the clip either.
    EXPECT_TRUE(playsAfter(200ms));
    EXPECT_TRUE(playsAfter(-1h));

    SoundController::SetEffectsMuted(true);
    EXPECT_FALSE(playsAfter(1s));
    SoundController::SetEffectsMuted(false);
    // The muted attempt was silent but still began the delay.
    EXPECT_FALSE(playsAfter(300ms));
}

TEST_F(SoundTest, AGroupAvoidsRepeatsAndCanBeToldItsVariation)
{
    const auto& voices = host.audio.voices;
    int repeats = 0;
    for (int i = 0; i < 400; ++i) {
        snd().blockRotate.PlayEffect();
        repeats += i > 0 && voices[i]->clip == voices[i - 1]->clip;
    }
    // Plain chance would repeat about 133 times, and six picks less than once.
    EXPECT_LT(repeats, 15);

    // Variations count from 0 while the files count from 1, and a number too high takes the last.
    snd().linesBreaked.PlayVariation(2);
    EXPECT_EQ(voices.back()->clip, "Sounds/linesBreaked_3");
    snd().linesBreaked.PlayVariation(30);
    EXPECT_EQ(voices.back()->clip, "Sounds/linesBreaked_8");
}

TEST_F(SoundTest, MusicFadesInAndOverToTheNextTrackAndOut)
{
    snd().menuMusic.SetMusic();
    game.Wait(500ms);
    EXPECT_NEAR(Decibels(), -20, 0.1);
    game.Wait(1s);
    // Setting the track already playing must not restart its fade.
    snd().menuMusic.SetMusic();
    game.Wait(500ms);
    EXPECT_NEAR(Decibels(), 0, 0.1);

    // The old track takes a second to fade out before the next begins.
    snd().levelMusic.SetMusic();
    game.Wait(900ms);
    EXPECT_EQ(Track(), "Sounds/menuMusic");
    game.Wait(1200ms);
    EXPECT_EQ(Track(), "Sounds/levelMusic");

    SoundController::ClearMusic();
    game.Wait(1100ms);
    EXPECT_EQ(Track(), "");
}

TEST_F(SoundTest, ATrackSetWhileTheMusicIsClearedFollowsTheFade)
{
    snd().levelMusic.SetMusic();
    game.Wait(1100ms);
    for (const SingleAudioClip* next : {&snd().levelMusic, &snd().menuMusic}) {
        SoundController::ClearMusic();
        game.Wait(500ms);
        next->SetMusic();
        game.Wait(100ms);
        // 600 ms into the clearing the fade-out still runs, although a track was set meanwhile.
        // After it comes a full fade-in, for the same track as for another.
        EXPECT_LT(Decibels(), -20);
        game.Wait(1600ms);
        ASSERT_EQ(Track(), next->clip);
        EXPECT_NEAR(Decibels(), 0, 0.1);
    }
}

TEST_F(SoundTest, ATrackReplacedBeforeItIsHeardStillGivesWay)
{
    snd().menuMusic.SetMusic();
    snd().levelMusic.SetMusic();
    // Full loudness after 1100 ms leaves no time for fading out the unheard track first.
    game.Wait(1100ms);
    ASSERT_EQ(Track(), "Sounds/levelMusic");
    EXPECT_NEAR(Decibels(), 0, 0.1);
}

} // namespace
} // namespace zelkor
