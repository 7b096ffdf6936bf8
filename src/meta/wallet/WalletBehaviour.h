#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zelkor {

class Image;
class TapHandler;

/// The counters of lives and bucks at the top of a menu.
// TODO: the lives, the labels and their counting, the taps, and hiding until the wallet is unlocked.
class WalletBehaviour : public Component {
public:
    /// In the order in which they started. Bucks that are won fly to the first.
    static inline std::vector<WalletBehaviour*> instances;

    TapHandler* bucksBtn = nullptr;
    Image* bucksIcon = nullptr;

private:
    void OnStart() override { instances.push_back(this); }
    void OnDestroy() override { std::erase(instances, this); }
};

} // namespace zelkor
