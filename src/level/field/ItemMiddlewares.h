#pragma once

#include <vector>

/// What the events and the bonus levels add to a fresh board, before it is drawn. Each puts its item on random taken
/// squares. `levelIndex` is the number of the adventure level.
namespace zelkor {

class FieldCell;

/// Keys that find no square wait in the tray, and come in pieces.
struct AvatarsMiddleware {
    static void MixKeys(const std::vector<FieldCell*>& cells, int levelIndex);
};

/// Stars that find no square do likewise.
struct StarsMiddleware {
    static void MixStars(const std::vector<FieldCell*>& cells, int levelIndex);
};

struct BonusLevelMiddleware {
    static void MixBucks(const std::vector<FieldCell*>& cells, int levelIndex);
};

} // namespace zelkor
