#pragma once

#include "level/goals/ExtraGoal.h"

namespace zelkor {

/// The keys of the avatar event that are still to be freed. The level is not won while one is left.
class AvatarKeysGoal : public ExtraGoal {
public:
    /// The first letter is Cyrillic, and saves hold it so.
    static constexpr const char* KeyItem = "кeys";

    void Init();
    void OnPointerClick(const PointerEvent& event) override;
    int GetTotalKeys() const { return currentKeys + floatingPoints; }
    void Add(int keys, bool removeFloating);
    bool IsAccomplished(bool withFloating) const;

    Node* greenMark = nullptr;

    int currentKeys = 0;

private:
    const char* GetItem() const override { return KeyItem; }
    int GetTotal() const override { return GetTotalKeys(); }
    void ShowCount() override;
    void SetZoom(float scale) override;
};

} // namespace zelkor
