#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zelkor {

class ParticleEffect;

/// On the root of an effect, whose particles play from its creation: clears it away afterwards.
///
///     placeEffect.Instantiate<EffectController>(button).PlayEffect();
class EffectController : public Component {
public:
    /// Destroys the node `durationTime` seconds from now.
    void PlayEffect();

    float durationTime = 1;

private:
    void DestroyEffect();
};

/// One change that a colour makes to an effect. Either half is optional.
struct ColoredEffectItemData {
    /// Draws its particles with the sprites of `material`.
    ParticleEffect* particleSystemRender = nullptr;
    std::vector<std::string> material{};
    /// Gives birth to particles of `color`.
    ParticleEffect* particleSystem = nullptr;
    Color color{};
};

struct ColoredEffectData {
    std::string name;
    std::vector<ColoredEffectItemData> items;
};

/// An effect that comes in several named colours.
class ColoredEffectController : public EffectController {
public:
    /// A name that the list lacks changes nothing on screen.
    void SetColors(std::string_view color);

    std::vector<ColoredEffectData> list;
    std::string currentColor;
};

} // namespace zelkor
