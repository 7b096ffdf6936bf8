#pragma once

#include "engine/scene/Component.h"

namespace zelkor {

class IAudioClip;
class Image;

enum class PulseStyle { Sin = 0, HeartBeat = 1 };

/// Swells and brightens an image over and over while enabled: smoothly, or as a heartbeat that starts with a beat.
class PulseImageController : public Component {
public:
    Image* image = nullptr;
    PulseStyle style = PulseStyle::Sin;
    /// Phase a second. A wave takes two pi of it, and a beat 4.
    float pulseSpeed = 3;
    float minAlpha = 0.6f;
    float maxAlpha = 1;
    float minScale = 0.8f;
    float maxScale = 1;

    /// Optional: played on each beat.
    IAudioClip* heartBeatClip = nullptr;
    /// Optional: shown while enabled, and fading with each beat.
    Image* frame = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Beat();
    void ShowRate(float rate);

    float time = 0;
    float lastRate = 0;
};

} // namespace zelkor
