/*
 * Switches tabs in a fixed order: the old tab is deselected and its content hidden, then the new
 * one is selected, its content shown and the container slid, and listeners are told last.
 */
#include "ui/components/TabBar.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"

namespace zelkor {

void TabBar::Init(std::string_view selectedId)
{
    for (TabBarItem* tab : tabs) {
        tab->Init(*this);
        if (tab->id == selectedId)
            Select(tab);
    }
}

void TabBar::Select(TabBarItem* item)
{
    // A tap on the selected tab neither rebuilds its content nor fires onSelect.
    if (item == selectedTab)
        return;

    HideCurrent();
    selectedTab = item;
    if (!item)
        return;

    item->Select();
    ShowContent(*item);
    if (container) {
        slide.Kill();
        slide = Tween::MoveLocal(*container, item->position, transitionTime);
    }
    onSelect.Fire(item->id);
}

void TabBar::Select(std::string_view id)
{
    if (const auto found = std::ranges::find(tabs, id, &TabBarItem::id); found != tabs.end())
        Select(*found);
}

void TabBar::HideCurrent()
{
    TabBarItem* tab = std::exchange(selectedTab, nullptr);
    if (!tab)
        return;

    tab->Deselect();
    if (!tab->instance)
        return;

    tab->instance->Hide();
    // The pointer is cleared as the node is destroyed, so the tab never keeps a dead instance.
    if (tab->contentTemplate)
        std::exchange(tab->instance, nullptr)->GetNode().Destroy();
}

void TabBar::ShowContent(TabBarItem& item)
{
    if (item.contentTemplate) {
        if (!container)
            throw Error("The tab {} has no container for its content", item.id);
        item.instance = &item.contentTemplate.Instantiate<TabContainer>(*container);
        // Cancels the container's slide: with a position of (-720, 0) the content sits at (720, 0)
        // and ends up at the origin.
        item.instance->GetNode().SetLocalPosition(-item.position);
    }
    if (item.instance)
        item.instance->Show();
}

} // namespace zelkor
