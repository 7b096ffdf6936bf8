#pragma once

#include "engine/graphics/ParticleEffect.h"
#include "templates/skin/Pictures.h"

/// Light and motion that belong to the look alone.
namespace zelkor::skin {

Piece<Image> Glow(Node& parent, float diameter, Color color = Yellow.light.WithAlpha(0.6f));
/// Turns slowly behind a prize. On cream it wants a stronger colour, such as Yellow.base.
Piece<Image> Rays(Node& parent, float diameter, Color color = Yellow.light.WithAlpha(0.6f));

/// Twinkles within the area for as long as it is active.
Piece<ParticleEffect> Sparkles(Node& parent, Vec2 area, Color color = Yellow.light);
/// These burst each time that they become active, and on Play.
Piece<ParticleEffect> Confetti(Node& parent);
Piece<ParticleEffect> SparkBurst(Node& parent, Color color = Yellow.light);
Piece<ParticleEffect> Shards(Node& parent, const Hue& hue);

/// Fades and swells into view, once, as its screen opens.
void PopIn(Node& node, float delay = 0);
/// These go on for ever, about the scale or the place that the node has now.
void Breathe(Node& node);
void Hover(Node& node, float height = 16);

} // namespace zelkor::skin
