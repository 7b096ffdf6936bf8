#pragma once

#include "meta/bank/BundleItem.h"

namespace zelkor {

class Label;

/// The piggy bank as a tile of the bank, while it holds enough to be broken.
class PiggyBundle : public BundleItem {
public:
    void UpdateView() override;

    Label* bucksLabel = nullptr;

private:
    void OnCreate() override;

    void WhenPackBought(int) { UpdateView(); }
};

} // namespace zelkor
