#pragma once

#include <vector>

#include "ui/components/TapHandler.h"

namespace zelkor {

/// The menu's button that opens the profile window.
// TODO: the tap and the notification mark.
class ProfileButton : public TapHandler {
public:
    /// In the order in which they started. Lives and boosters that are won fly to the first.
    static inline std::vector<ProfileButton*> instances;

private:
    void OnStart() override { instances.push_back(this); }
    void OnDestroy() override { std::erase(instances, this); }
};

} // namespace zelkor
