#pragma once

namespace zelkor {

/// Fills the debug console with the game's categories. The start-up hands it over, to be run at the first opening.
class AllCheats {
public:
    static void AddCheats();
};

} // namespace zelkor
