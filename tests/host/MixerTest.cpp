/*
 * Renders sound by hand and measures it: each test starts clips on one source, pulls frames from
 * the mixer, and judges loudness by the highest peak and length by the frames pulled until the
 * source stops. The order of playing, changing settings and mixing therefore decides what is
 * measured.
 */
#include "host/system/Mixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

constexpr const char* kClip = "Sounds/tapBtn";
constexpr int kFramesPerMix = 64;

class MixerTest : public GameTest {
protected:
    /// The loudest sample of the next few.
    float Mix(int frames = kFramesPerMix)
    {
        std::vector<float> samples(frames * Mixer::kChannels);
        mixer.Mix(samples);
        // The projection compares magnitudes, but max returns the sample with its sign, so -0.8
        // beating 0.5 still needs the outer abs.
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    int FramesToTheEnd()
    {
        int frames = 0;
        for (; source.IsPlaying(); frames += kFramesPerMix)
            Mix();
        return frames;
    }

    float PeakOfOneShot(float volumeScale = 1)
    {
        source.PlayOneShot(kClip, volumeScale);
        return Mix(2 * Mixer::kSampleRate);
    }

    Mixer mixer;
    AudioMixerGroup group;
    AudioSource source{group};
};

TEST_F(MixerTest, VolumesAndDecibelsMultiply)
{
    const float full = PeakOfOneShot();
    ASSERT_GT(full, 0.01f);

    source.SetVolume(0.5f);
    group.SetVolume(-20);
    // 0.5 of the source, 0.5 of the shot and 10^(-20/20) = 0.1 of the group make 0.025, a
    // fortieth.
    EXPECT_NEAR(PeakOfOneShot(0.5f), full / 40, 1e-5);
    group.SetVolume(-80);
    // As a plain factor -80 dB would leave 0.0001 of the sound, so an exact zero means that the
    // group counts it as silence.
    EXPECT_EQ(PeakOfOneShot(), 0);
}

TEST_F(MixerTest, AnOctaveUpTakesHalfAsLong)
{
    source.PlayOneShot(kClip);
    const int frames = FramesToTheEnd();
    source.SetPitch(2);
    source.PlayOneShot(kClip);
    EXPECT_NEAR(FramesToTheEnd(), frames / 2, kFramesPerMix);
}

TEST_F(MixerTest, ALoopOutlastsAMuteAndACrowdOfEffectsUntilItsClipIsTakenAway)
{
    source.loop = true;
    source.SetClip(kClip);
    source.Play();
    for (size_t i = 0; i < 2 * Mixer::kMostVoices; ++i)
        source.PlayOneShot(kClip);
    EXPECT_LE(Mix(Mixer::kSampleRate), 1);

    source.SetMuted(true);
    // This short mix takes in the mute, so that the second after it must be exactly zero.
    Mix();
    EXPECT_EQ(Mix(Mixer::kSampleRate), 0);
    source.SetMuted(false);
    EXPECT_GT(Mix(Mixer::kSampleRate), 0.01f);

    source.SetClip("");
    Mix();
    EXPECT_EQ(Mix(Mixer::kSampleRate), 0);
}

TEST_F(MixerTest, AClipThatIsAbsentOrNotASoundIsAnError)
{
    EXPECT_THROW(source.PlayOneShot("Sounds/absent"), Error);
    EXPECT_THROW(mixer.Play(std::make_shared<Voice>("Sounds/empty", "/dev/null")), Error);
}

} // namespace
} // namespace zelkor
