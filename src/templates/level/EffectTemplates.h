#pragma once

namespace zelkor {

class LevelTheme;

/// Fills in the theme the bursts of a line, of a new piece and of the lightning, and the lightning's flyer.
void AddEffectTemplates(LevelTheme& theme);

} // namespace zelkor
