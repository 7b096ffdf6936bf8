/*
 * Builds the panel that presents a given item: a dark, glowing scenery, and over it the prize's
 * icon and count. The scenery is one subtree that fades with its rays, while icon, count and
 * confetti hang from the root and keep their own alpha.
 */
#include "ui/dialogs/GiveItemPanel.h"

#include "templates/skin/Skin.h"
#include "ui/motion/EffectController.h"
#include "ui/motion/RotateController.h"

namespace zelkor {
namespace {

constexpr float kPrizeHeight = 70;

/// Makes its whole subtree as faint as one graphic is.
class FadeWith : public Component {
public:
    // The leader must outlive this component; here both belong to the scenery.
    explicit FadeWith(const Graphic* leader) : leader(leader) {}

    // Multiplies and does not overwrite, so parts keep their relative strength: with the leader at
    // 0.5, a part at 0.8 is drawn at 0.4.
    void Affect(Appearance& appearance) const override { appearance.alpha *= leader->Alpha(); }

private:
    const Graphic* leader;
};

void BuildPlaceEffect(Node& root)
{
    root.Add<EffectController>();
    skin::SparkBurst(root);
}

/// All that the prize leaves behind when it flies off. Returns the rays, with which the rest fades.
RawImage* BuildScenery(Node& root)
{
    const auto scenery = skin::Group(root).Stretch();
    skin::Dimmer(scenery, 0.88f);
    const auto stage = skin::Group(scenery).At(0, kPrizeHeight);
    skin::Glow(stage, 1100, skin::Purple.base.WithAlpha(0.8f));

    const auto rays = skin::Group(stage, {980, 980}).With<RawImage>().Tinted(skin::Yellow.base);
    rays->SetSprite("UI/Skin/Rays");
    rays.With<RotateController>()->rotateSpeed = -14;

    skin::Glow(stage, 760);
    skin::Sparkles(stage, {720, 720});
    skin::Ribbon(stage, "#give_item_title").At(0, 520);
    skin::PopIn(stage);
    // The panel receives only the rays, as imageBg; through this component a change of their alpha
    // also reaches the dimmer, glows and ribbon.
    scenery.With<FadeWith>(&*rays);
    return rays;
}

void BuildGiveItemPanel(Node& root)
{
    auto& panel = root.Add<GiveItemPanel>();
    panel.imageBg = BuildScenery(root);
    skin::Confetti(root).At(0, kPrizeHeight);
    panel.icon = skin::Picture(root, {}, 384).At(0, kPrizeHeight).Named("icon");
    panel.placeEffect = {"placeEffect", BuildPlaceEffect};

    const auto count = skin::Row(root, 8).At(0, kPrizeHeight - 360);
    skin::Text(count, "+", skin::Number(150), {120, 190}).Snug();
    panel.countLabel = skin::Text(count, {}, skin::Number(150), {820, 190}).Snug().Named("countLabel");
    panel.countContainer = count;
    skin::PopIn(count, 0.25f);
}

const TemplateEntry entry{"UI/Bank/GiveItemPanel", BuildGiveItemPanel};

} // namespace
} // namespace zelkor
