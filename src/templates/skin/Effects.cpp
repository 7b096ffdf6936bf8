/*
 * Adds light, particles and endless motion to the look of a screen. The first group of functions
 * makes new nodes under a parent: tinted pictures, or groups with a particle effect set up from a
 * local settings object. The last three put tweens on a node that exists already and start from
 * the scale or position it has at the call, so size and place a node before passing it in.
 */
#include "templates/skin/Effects.h"

#include "engine/motion/Tween.h"
#include "engine/scene/AlphaGroup.h"
#include "templates/skin/Layouts.h"
#include "ui/motion/RotateController.h"

namespace zelkor::skin {

Piece<Image> Glow(Node& parent, float diameter, Color color)
{
    return Picture(parent, "UI/Skin/Glow", diameter).Tinted(color);
}

Piece<Image> Rays(Node& parent, float diameter, Color color)
{
    const auto rays = Picture(parent, "UI/Skin/Rays", diameter).Tinted(color);
    rays.With<RotateController>()->rotateSpeed = -14;
    return rays;
}

Piece<ParticleEffect> Sparkles(Node& parent, Vec2 area, Color color)
{
    ParticleSettings settings;
    settings.sprites = {"UI/Skin/Sparkle"};
    settings.colors = {color, kWhite};
    settings.burst = 2;
    // The steady rate keeps the twinkling going after the first two. The other effects here set a
    // burst and no rate.
    settings.rate = 6;
    settings.shapeSize = area;
    settings.lifetime = {0.8f, 1.4f};
    settings.speed = {4, 18};
    settings.size = {32, 76};
    settings.spin = {-40, 40};
    // Size runs from 0 up to full at 40% of the life and back to 0, so a sparkle neither pops up
    // nor vanishes abruptly. One that lives 1 second is largest at 0.4.
    settings.sizeOverLife = Ramp<float>(0, 0).Through(0.4f, 1);
    return Group(parent).With<ParticleEffect>(std::move(settings));
}

Piece<ParticleEffect> Confetti(Node& parent)
{
    ParticleSettings settings;
    settings.sprites = {"UI/Skin/Confetti"};
    settings.colors = {Red.base, Orange.base, Yellow.base, Green.base, Teal.base, Blue.base, Purple.base};
    settings.burst = 110;
    settings.shapeSize = {240, 40};
    // The range is centred on 90, with 55 to either side, so turning the node aims the whole
    // burst.
    settings.direction = {35, 145};
    settings.lifetime = {2, 3.2f};
    settings.speed = {600, 2300};
    settings.size = {28, 46};
    settings.rotation = {0, 360};
    settings.spin = {-260, 260};
    // Flutter, strong drag and gravity work together: pieces shoot out fast, lose their speed
    // early and then tumble down.
    settings.flutter = {0.8f, 2.2f};
    settings.gravity = 1100;
    settings.drag = 2.4f;
    return Group(parent).With<ParticleEffect>(std::move(settings));
}

Piece<ParticleEffect> SparkBurst(Node& parent, Color color)
{
    ParticleSettings settings;
    settings.sprites = {"UI/Skin/Sparkle"};
    settings.colors = {color, kWhite};
    settings.burst = 14;
    settings.lifetime = {0.4f, 0.75f};
    settings.speed = {260, 720};
    settings.size = {36, 78};
    settings.spin = {-180, 180};
    settings.drag = 4;
    // Starts at 0.6 of full size, so the burst is visible at once, peaks at a quarter of the life
    // and then shrinks away.
    settings.sizeOverLife = Ramp<float>(0.6f, 0).Through(0.25f, 1);
    return Group(parent).With<ParticleEffect>(std::move(settings));
}

Piece<ParticleEffect> Shards(Node& parent, const Hue& hue)
{
    ParticleSettings settings;
    settings.sprites = {"UI/Skin/Shard"};
    settings.colors = {hue.light, hue.base};
    settings.burst = 9;
    settings.shapeSize = {80, 80};
    // Nearly a half circle, 80 to either side of 90, which the high gravity soon bends downwards.
    settings.direction = {10, 170};
    settings.lifetime = {0.5f, 0.8f};
    settings.speed = {200, 620};
    settings.size = {26, 52};
    settings.rotation = {0, 360};
    settings.spin = {-420, 420};
    settings.gravity = 2000;
    settings.sizeOverLife = Ramp<float>(1, 0.5f);
    return Group(parent).With<ParticleEffect>(std::move(settings));
}

void PopIn(Node& node, float delay)
{
    constexpr float kStartScale = 0.85f;
    constexpr float kSwellTime = 0.3f;
    constexpr float kFadeTime = 0.12f;

    // Read before the node is shrunk, as this is the scale to return to. Calling it again halfway
    // through would take the smaller scale of that moment as the goal.
    const Vec2 scale = node.Scale();
    Tween::Scale(node.SetScale(scale * kStartScale), scale, kSwellTime).SetEase(Ease::OutBack).SetDelay(delay);
    auto& group = node.FindOrAdd<AlphaGroup>();
    // Set at once and not by the tween, so that a delayed node stays invisible while it waits.
    group.alpha = 0;
    Tween::Fade(group, 1, kFadeTime).SetDelay(delay);
}

void Breathe(Node& node)
{
    // The goal is a multiple of the present scale, so a node at scale 0 would stay there. Growing
    // and shrinking take 0.8 seconds each, 1.6 for a full breath.
    Tween::Scale(node, node.Scale() * 1.045f, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Hover(Node& node, float height)
{
    // The present place is the lowest point of the path, and the node rises from it by the height
    // and returns, in 2.8 seconds.
    const Vec2 top = node.Position() + Vec2(0, height);
    Tween::Move(node, top, 1.4f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

} // namespace zelkor::skin
