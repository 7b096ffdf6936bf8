/*
 * Keeps the console's static registry of factories and builds the window from it. Show runs the
 * one-time factory, empties the entries, lets the registered factories append theirs through the
 * Add methods, and hands the list to a new AdminPanel. Hide destroys that panel and then fires the
 * signal. ShowLog uses neither the entries nor the panel.
 */
#include "cheats/admin/Admin.h"

#include <algorithm>

#include "cheats/admin/AdminPanel.h"
#include "cheats/admin/AdminTextAreaPanel.h"
#include "core/utils/AssetsUtils.h"
#include "engine/scene/Scene.h"

namespace zelkor {

Handle<AdminPanel> Admin::panel;

void Admin::AddFactory(const Handler<>& factory)
{
    // Keeps the list in the order of first registration: A, B, A leaves A, B.
    if (std::ranges::count(cheatsFactories, factory) == 0)
        cheatsFactories.push_back(factory);
}

bool Admin::RemoveFactory(const Handler<>& factory)
{
    return std::erase(cheatsFactories, factory) > 0;
}

void Admin::Reset()
{
    cheatsFactory = {};
    cheatsFactories.clear();
    cheats.clear();
}

// Each entry is its own heap object and the vector holds only pointers, so the returned reference
// stays good while the list grows. Callers use it to set further options on the entry.
template <class Entry>
Entry& Admin::Append(std::string category, std::string name)
{
    const auto entry = std::make_shared<Entry>();
    entry->category = std::move(category);
    entry->name = std::move(name);
    cheats.push_back(entry);
    return *entry;
}

AdminButtonAction& Admin::AddAction(std::string category, std::string name, AdminAction::Action action)
{
    auto& entry = Append<AdminButtonAction>(std::move(category), std::move(name));
    entry.action = std::move(action);
    return entry;
}

AdminToggleAction& Admin::AddToggle(std::string category, std::string name, AdminAction::Action toggleAction,
                                    std::function<bool()> getter)
{
    auto& entry = Append<AdminToggleAction>(std::move(category), std::move(name));
    entry.toggleAction = std::move(toggleAction);
    entry.getter = std::move(getter);
    return entry;
}

AdminInputAction& Admin::AddInput(std::string category, std::string name, AdminAction::Getter getter,
                                  AdminAction::Setter setter)
{
    auto& entry = Append<AdminInputAction>(std::move(category), std::move(name));
    entry.getter = std::move(getter);
    entry.setter = std::move(setter);
    return entry;
}

AdminTextAreaAction& Admin::AddTextArea(std::string category, std::string name, AdminAction::Getter getter,
                                        AdminAction::Setter setter)
{
    auto& entry = Append<AdminTextAreaAction>(std::move(category), std::move(name));
    entry.getter = std::move(getter);
    entry.setter = std::move(setter);
    return entry;
}

AdminValueAction& Admin::ShowValue(std::string category, std::string name, AdminAction::Getter getter)
{
    auto& entry = Append<AdminValueAction>(std::move(category), std::move(name));
    entry.getter = std::move(getter);
    return entry;
}

void Admin::Show()
{
    // Emptied as it is called, so it runs at one opening only. It must come before the loop below,
    // so that the factories it registers already count at this opening.
    std::exchange(cheatsFactory, {})();
    if (panel)
        return;

    // Without this each opening would add the same entries again.
    cheats.clear();
    // A copy, since a factory may register another.
    for (const Handler<>& factory : std::vector(cheatsFactories))
        factory();
    panel = AssetsUtils::GetAsset<Template>("AdminPanel").Instantiate<AdminPanel>(Scene::Root());
    panel->Init(cheats);
}

void Admin::Hide()
{
    // With nothing open, the listeners of onHide are not told.
    if (!panel)
        return;
    panel->GetNode().Destroy();
    onHide.Fire();
}

void Admin::Toggle()
{
    if (panel)
        Hide();
    else
        Show();
}

void Admin::ShowLog(const std::string& text, const std::string& header)
{
    const Template& window = AssetsUtils::GetAsset<Template>("AdminTextAreaPanel");
    window.Instantiate<AdminTextAreaPanel>(Scene::Root()).InitText(text, header);
}

} // namespace zelkor
