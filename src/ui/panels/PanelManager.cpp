#include "ui/panels/PanelManager.h"

#include <algorithm>

#include "core/utils/AssetsUtils.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Template.h"
#include "ui/panels/Panel.h"

namespace zelkor {

void PanelManager::OnCreate()
{
    parent = GetNode();
    DelayedCall::Every(&PanelManager::CheckBackKey);
}

void PanelManager::OnDestroy()
{
    // The screens go with their layer.
    for (Panel* panel : std::exchange(stack, {})) {
        panel->isShow = false;
        panel->behaviour = {};
    }
    isPaused = false;
}

void PanelManager::Show(Panel& panel, const PanelData& data)
{
    if (panel.isShow)
        return;
    // Asked for again by one of its own closing hooks.
    if (panel.behaviour)
        Destroy(panel);

    Panel* const oldTop = GetTopPanel();
    Build(panel);
    PanelBehaviour& screen = *panel.behaviour;
    screen.GetNode().SetSiblingIndex(InsertInStack(panel));
    UpdateCanvasOrders();

    screen.Init(panel);
    panel.isShow = true;
    showObserver(panel, data);
    screen.OnShow(data);
    if (screen.IsAlive())
        screen.OpenAnimation();
    panel.onShown.SafeFire();

    if (oldTop && oldTop != GetTopPanel())
        oldTop->Drawn();
}

void PanelManager::Close(Panel& panel)
{
    if (!panel.isShow)
        return;

    const Panel* const oldTop = GetTopPanel();
    panel.isShow = false;
    PanelBehaviour& screen = *panel.behaviour;
    // Nothing could close the screen a second time, so a failing hook must not leave it standing.
    Guarded([&] { screen.OnClose(); });
    if (screen.IsAlive())
        screen.CloseAnimation();
    FloatNewTop(oldTop);
}

void PanelManager::Destroy(Panel& panel)
{
    const Panel* const oldTop = GetTopPanel();
    std::erase(stack, &panel);
    UpdateCanvasOrders();

    // The descriptor is idle before the destroy hooks run, so they are free to show it again.
    panel.isShow = false;
    if (const auto screen = std::exchange(panel.behaviour, {}))
        screen->GetNode().Destroy();
    panel.onClosed.SafeFire();
    FloatNewTop(oldTop);
}

Panel* PanelManager::GetTopPanel()
{
    const auto top = std::find_if(stack.rbegin(), stack.rend(), [](const Panel* panel) { return panel->isShow; });
    return top == stack.rend() ? nullptr : *top;
}

void PanelManager::Build(Panel& panel)
{
    const Template& recipe = AssetsUtils::GetAsset<Template>(panel.resourcePath);
    Node& root = parent->AddChild(panel.Name(), [&](Node& node) {
        node.Stretch().Add<Canvas>();
        recipe.BuildInto(node);
        // Asked for here, so that a template without its component leaves no node behind.
        node.Get<PanelBehaviour>();
    });
    panel.behaviour = root.Get<PanelBehaviour>();
}

int PanelManager::InsertInStack(Panel& panel)
{
    const auto place = stack.insert(std::ranges::upper_bound(stack, panel.sortOrder, {}, &Panel::sortOrder), &panel);
    return int(place - stack.begin());
}

void PanelManager::UpdateCanvasOrders()
{
    for (size_t place = 0; place < stack.size(); ++place)
        stack[place]->behaviour->GetNode().Get<Canvas>().sortOrder = int(place) * kOrdersPerScreen;
}

void PanelManager::FloatNewTop(const Panel* oldTop)
{
    Panel* const top = GetTopPanel();
    if (oldTop && top && top != oldTop)
        top->Float();
}

void PanelManager::CheckBackKey()
{
    if (isPaused || !Input::IsBackHeld())
        return;
    if (const Panel* top = GetTopPanel())
        top->behaviour->OnBack();
}

} // namespace zelkor
