#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "ui/components/TabContainer.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

class TabBar;

/// One tab of a TabBar. Its content is either made from `contentTemplate` for as long as the tab is selected, or is an
/// `instance` that the screen's template built and that stays.
class TabBarItem : public TapHandler {
public:
    void Init(TabBar& owner);
    virtual void WhenTap();
    virtual void Select();
    virtual void Deselect();
    virtual void UpdateView(bool /*animate*/) {}

    std::string id;
    Template contentTemplate;
    TabContainer* instance = nullptr;
    /// Where the bar's container stands while this tab is selected.
    Vec2 position{0, 0};
    bool isSelected = false;

protected:
    Handle<TabBar> bar;
};

/// A tab that shows its chosen look, `tabActive`, while it is selected.
class StandardTabItem : public TabBarItem {
public:
    void UpdateView(bool animate) override;

    Node* tabActive = nullptr;
};

} // namespace zelkor
