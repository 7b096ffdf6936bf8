#pragma once

#include "templates/skin/Piece.h"

namespace zelkor {

class ComboCounter;
class LevelTheme;

/// Fills the theme's `cheers`, its `comboColors` and its four float templates.
void AddFloatTemplates(LevelTheme& theme);

/// A ring, 120 units across, to go under a corner button.
skin::Piece<ComboCounter> ComboGauge(Node& parent);

} // namespace zelkor
