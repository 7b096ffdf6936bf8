#pragma once

#include "engine/time/DateTime.h"
#include "level/cells/CellPrizeView.h"

namespace zelkor {

class ParticleEffect;

/// A star, which shows and counts only while the star event runs. It flies with a trail of sparks.
class CellStarView : public CellPrizeView {
public:
    void SetCell(const std::string& newCellType, const std::string& newItem) override;
    void Break() override;

    /// So that the next star to break makes its sound.
    static void ForgetSound() { lastStartSoundTime = {}; }

    Node* star = nullptr;
    Image* starImage = nullptr;
    /// Shown only while the star rests.
    Image* starWithTail = nullptr;
    /// Outside `star`, so that the trail outlasts it.
    ParticleEffect* particles = nullptr;

private:
    void TakeOff();
    void Land();

    /// Stars that break together make one sound.
    static inline DateTime lastStartSoundTime;
};

} // namespace zelkor
