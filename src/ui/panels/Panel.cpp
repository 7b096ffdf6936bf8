/*
 * Forwards showing, closing and destroying to PanelManager, and passes stack changes on to the
 * live screen, if there is one.
 */
#include "ui/panels/Panel.h"

#include <algorithm>

#include "ui/panels/PanelManager.h"

namespace zelkor {

Panel::Panel(std::string resourcePath, int sortOrder) : resourcePath(std::move(resourcePath)), sortOrder(sortOrder) {}

Panel::~Panel()
{
    // An entry left in the stack would point to a descriptor that no longer exists.
    if (behaviour || std::ranges::count(PanelManager::Stack(), this) > 0)
        Guarded([this] { PanelManager::Destroy(*this); });
}

void Panel::Show(const PanelData& data)
{
    PanelManager::Show(*this, data);
}

void Panel::Close()
{
    PanelManager::Close(*this);
}

void Panel::Destroy()
{
    PanelManager::Destroy(*this);
}

void Panel::Float()
{
    if (behaviour)
        behaviour->OnFloat();
}

void Panel::Drawn()
{
    if (behaviour)
        behaviour->OnDrown();
}

std::string Panel::Name() const
{
    // "ui/Shop" gives "Shop". Without a slash, rfind returns npos, which wraps to 0 when 1 is
    // added, so the whole path is the name.
    return resourcePath.substr(resourcePath.rfind('/') + 1);
}

} // namespace zelkor
