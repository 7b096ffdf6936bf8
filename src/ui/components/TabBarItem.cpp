/*
 * Routes a tap through the bar, which calls Select or Deselect back on the tabs concerned; both
 * set `isSelected` before UpdateView, which reads it.
 */
#include "ui/components/TabBarItem.h"

#include "ui/components/TabBar.h"

namespace zelkor {

void TabBarItem::Init(TabBar& owner)
{
    bar = owner;
    onTap.Add(this, &TabBarItem::WhenTap);
    UpdateView(false);
}

void TabBarItem::WhenTap()
{
    bar->Select(this);
}

void TabBarItem::Select()
{
    isSelected = true;
    UpdateView(true);
}

void TabBarItem::Deselect()
{
    isSelected = false;
    UpdateView(true);
}

void StandardTabItem::UpdateView(bool)
{
    tabActive->SetActive(isSelected);
}

} // namespace zelkor
