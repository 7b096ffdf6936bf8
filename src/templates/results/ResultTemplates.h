#pragma once

#include "templates/level/GoalTemplates.h"
#include "templates/skin/Skin.h"

/// What the windows that follow a level have in common.
namespace zelkor {

struct ResultWindow {
    /// Above the card, for the picture that tells the outcome at a glance.
    skin::Piece<Node> stage;
    /// 940 units wide. The ribbon covers its top 80.
    skin::Piece<Image> card;
};

/// A titled card under a stage. It brings no background.
ResultWindow ResultCard(Node& root, std::string title, const skin::Hue& hue, float height);
/// For a window under which the level screen has closed.
void ResultSky(Node& root);
/// Fills the stage with light and laurels around an icon of the kit, and throws confetti.
void Celebrate(Node& stage, std::string_view iconName);

struct GoalsWell : skin::Placeable<GoalsWell, Image> {
    using Placeable::Placeable;

    /// A band that sets the goals' counts apart from their pictures.
    skin::Piece<Image> divider;
};

/// The hollow of a card on which WindowGoals lie, 300 units high.
GoalsWell WellForGoals(Node& card);

} // namespace zelkor
