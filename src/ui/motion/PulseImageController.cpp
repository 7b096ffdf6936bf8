/*
 * Turns a growing phase into a rate from 0 to 1, which sets the image's alpha and scale. Enabling
 * restarts the phase and shows the optional frame; disabling hides it.
 */
#include "ui/motion/PulseImageController.h"

#include <cmath>

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/audio/AudioClips.h"

namespace zelkor {
namespace {

constexpr float kBeatPhase = 4;

} // namespace

void PulseImageController::OnEnable()
{
    time = 0;
    lastRate = 0;
    if (frame)
        frame->GetNode().SetActive(true);
}

void PulseImageController::OnDisable()
{
    if (frame)
        frame->GetNode().SetActive(false);
}

void PulseImageController::OnFrame()
{
    time += pulseSpeed * Scene::DeltaTime();
    if (style == PulseStyle::HeartBeat)
        Beat();
    else
        ShowRate((std::sin(time) + 1) / 2);
}

void PulseImageController::Beat()
{
    // Falls from 1 towards 0 and jumps back: phases 1 and 5 both give 0.75.
    const float rate = 1 - std::fmod(time, kBeatPhase) / kBeatPhase;
    ShowRate(rate);
    // The rate rises only when a new beat begins. OnEnable sets lastRate to 0, so the first beat
    // sounds too.
    if (rate > std::exchange(lastRate, rate) && heartBeatClip)
        heartBeatClip->PlayEffect();
    if (frame)
        frame->SetAlpha(rate);
}

void PulseImageController::ShowRate(float rate)
{
    image->SetAlpha(Lerp(minAlpha, maxAlpha, Clamp01(rate)));
    image->GetNode().SetScale(Lerp(minScale, maxScale, Clamp01(rate)));
}

} // namespace zelkor
