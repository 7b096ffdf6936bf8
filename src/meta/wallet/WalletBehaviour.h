#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

class Image;
class Label;
class TapHandler;

/// The counters of lives and bucks at the top of a menu. Each counts up or down to a new amount, and opens its shop
/// when tapped. A wallet that starts before the "openWallet" event hides itself for good.
class WalletBehaviour : public Component {
public:
    void UpdateView();
    void UpdateLifes(int value);
    void UpdateBucks(int value);

    /// In the order in which they started. Bucks that are won fly to the first.
    static inline std::vector<WalletBehaviour*> instances;

    TapHandler* lifesBtn = nullptr;
    TapHandler* bucksBtn = nullptr;
    Image* lifesIcon = nullptr;
    Image* bucksIcon = nullptr;
    Label* lifesLabel = nullptr;
    Label* bucksLabel = nullptr;

private:
    static constexpr int kNothingShown = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void CountTo(int count, int shown, Tween& tween, void (WalletBehaviour::*show)(int));
    static void AddLifes();
    static void AddBucks();

    int lastLifes = kNothingShown;
    int lastBucks = kNothingShown;
    Tween lifesTween;
    Tween bucksTween;
};

} // namespace zelkor
