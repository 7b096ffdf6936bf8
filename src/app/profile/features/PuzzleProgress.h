#pragma once

#include "app/profile/ProfileModule.h"
#include "scheme/profile/features/PuzzleProgressData.h"

namespace zelkor {

/// What the player had under the earlier puzzle rules. It is kept for old saves.
class PuzzleProgress : public ProfileModule<PuzzleProgressData> {
public:
    std::string GetModuleName() const override { return "puzzle"; }
};

} // namespace zelkor
