#pragma once

#include "ui/components/TapHandler.h"

namespace zelkor {

class Image;

/// The chest that duplicates pay for, and how near they are to its price.
class AvatarsDuplicateBtn : public TapHandler {
public:
    void UpdateView();

    Image* bar = nullptr;
    /// Shown while the chest can be opened.
    Node* plus = nullptr;
};

} // namespace zelkor
