#pragma once

#include <vector>

#include "ui/components/TapHandler.h"

namespace zelkor {

/// The menu's button that opens the profile window. It carries the mark of a new picture.
class ProfileButton : public TapHandler {
public:
    /// In the order in which they started. Lives and boosters that are won fly to the first.
    static inline std::vector<ProfileButton*> instances;

    Node* notificationMark = nullptr;

private:
    void OnCreate() override;
    void OnStart() override { instances.push_back(this); }
    void OnDestroy() override { std::erase(instances, this); }

    void UpdateNotification();
    void WhenTap();
};

} // namespace zelkor
