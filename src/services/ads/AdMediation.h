#pragma once

#include "engine/base/Handler.h"

namespace zelkor {

struct AdMediationSettingsData;

/// Stands between the game and the ad network.
// TODO: the ad layer.
class AdMediation {
public:
    static constexpr const char* kSettingsPath = "Configs/adMediation";

    static void Init(const AdMediationSettingsData&, const Handler<>& onReady) { onReady(); }
    static void SetMuted(bool /*muted*/) {}
    static void SetDisabled(bool /*disabled*/) {}
};

} // namespace zelkor
