#pragma once

#include "engine/motion/Tween.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

class AlphaGroup;
class Label;

/// A counter that a running event adds to an adventure level. What it counts is kept among the level's collected
/// items, and is lost when it lands while the device is offline.
class ExtraGoal : public TapHandler {
public:
    void Show();
    void Hide();
    void AddFloating(int points);
    void UpdateView(bool animate);

    /// Where the items land.
    Node* container = nullptr;
    Label* label = nullptr;
    AlphaGroup* onlineContainer = nullptr;
    Node* offlineContainer = nullptr;
    AlphaGroup* group = nullptr;

    int floatingPoints = 0;
    bool isShowed = false;

protected:
    /// Takes up the level's count so far. It shows when its event runs and there is something to count.
    void Start(bool isEventRunning, int& count, int leftInPlay);
    void Take(int& count, int points, bool removeFloating);

private:
    virtual const char* GetItem() const = 0;
    virtual int GetTotal() const = 0;
    virtual void ShowCount() = 0;
    virtual void SetZoom(float scale) = 0;

    void StoreTotal() const;
    void WhenInternetChanged() { UpdateView(false); }

    Tween zoomTween;
};

} // namespace zelkor
