#pragma once

#include "level/goals/ExtraGoal.h"

namespace zelkor {

class Image;

/// The stars of the star event that this level has given. It never holds up the win.
class StarGoal : public ExtraGoal {
public:
    static constexpr const char* KeyItem = "stars";

    void Init();
    void OnPointerClick(const PointerEvent& event) override;
    int GetTotalStars() const { return currentStars + floatingPoints; }
    void Add(int stars, bool removeFloating);

    Image* icon = nullptr;

    int currentStars = 0;

private:
    const char* GetItem() const override { return KeyItem; }
    int GetTotal() const override { return GetTotalStars(); }
    void ShowCount() override;
    void SetZoom(float scale) override;
};

} // namespace zelkor
