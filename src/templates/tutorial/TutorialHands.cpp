#include "engine/scene/AlphaGroup.h"
#include "meta/tutorial/TutorialTapHand.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

/// Placed by its fingertip.
skin::Piece<Image> Hand(Node& parent)
{
    const auto hand = skin::Picture(parent, "UI/Tutorial/Hand").Pivoted(0.36f, 0.94f).Rotated(28);
    hand.With<AlphaGroup>()->takesPointer = false;
    return hand;
}

void BuildCarryingHand(Node& root)
{
    Hand(root).At(24, -24);
}

void BuildTapHand(Node& root)
{
    auto& tapHand = root.Add<TutorialTapHand>();
    // To the side, where it leaves the control's text readable.
    tapHand.hand = skin::Group(root);
    Hand(*tapHand.hand).At(220, -10);
    tapHand.animationOffset = {30, -56};
}

const TemplateEntry carryingHand{"UI/Tutorial/TutorialHand", BuildCarryingHand};
const TemplateEntry tapHand{"UI/Tutorial/TutorialTapHand", BuildTapHand};

} // namespace
} // namespace zelkor
