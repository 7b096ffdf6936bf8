#pragma once

#include "templates/skin/Piece.h"

namespace zelkor {

class AvatarKeysGoal;
class LevelGoals;
class LevelTheme;
class StarGoal;

/// Fills the theme's `goals`, in the form for the level screen and in that for a window.
void AddGoalTemplates(LevelTheme& theme);

/// The counters at the head of the level screen: 220 units high, and shrunk where they would be wider than 720.
skin::Piece<LevelGoals> HeadGoals(Node& parent);
/// The counters of a cream window, in a row: 260 units high, and shrunk where they would be wider than `width`.
skin::Piece<LevelGoals> WindowGoals(Node& parent, float width = 800);

/// Each is 132 by 120 units, to go under a corner button and into the fields of the head's goals.
skin::Piece<AvatarKeysGoal> KeysCounter(Node& parent);
skin::Piece<StarGoal> StarsCounter(Node& parent);

} // namespace zelkor
