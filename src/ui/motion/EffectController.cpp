/*
 * Destroys an effect's node after a delay, and recolours its particles from a list of named
 * entries.
 */
#include "ui/motion/EffectController.h"

#include "core/time/DelayedCall.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace zelkor {

void EffectController::PlayEffect()
{
    DelayedCall::Once(this, &EffectController::DestroyEffect, Seconds(durationTime));
}

void EffectController::DestroyEffect()
{
    GetNode().Destroy();
}

void ColoredEffectController::SetColors(std::string_view color)
{
    // The name is kept even when the search finds nothing. Among entries of the same name, the
    // first wins.
    currentColor = color;
    const auto entry = std::ranges::find(list, currentColor, &ColoredEffectData::name);
    if (entry == list.end())
        return;

    // The two halves are tested apart, so an item may swap sprites, change the start colour, or do
    // both.
    for (const ColoredEffectItemData& item : entry->items) {
        if (item.particleSystemRender)
            item.particleSystemRender->settings.sprites = item.material;
        if (item.particleSystem)
            item.particleSystem->SetStartColor(item.color);
    }
}

} // namespace zelkor
