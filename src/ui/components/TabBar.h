#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Tween.h"
#include "ui/components/TabBarItem.h"

namespace zelkor {

/// Keeps at most one of its tabs selected, makes and ends their contents, and slides the container of the contents to
/// the selected one.
class TabBar : public Component {
public:
    /// With an id that no tab has, none is selected.
    void Init(std::string_view selectedId);
    /// Null leaves none selected.
    void Select(TabBarItem* item);
    void Select(std::string_view id);
    void HideCurrent();

    /// With the id of each newly selected tab.
    Signal<std::string> onSelect;

    std::vector<TabBarItem*> tabs;
    /// Optional, unless a tab has a content template.
    Node* container = nullptr;
    float transitionTime = 0.5f;
    TabBarItem* selectedTab = nullptr;

private:
    void OnDestroy() override { HideCurrent(); }

    void ShowContent(TabBarItem& item);

    Tween slide;
};

} // namespace zelkor
