/*
 * Turns the list of entries into rows. For each entry Init finds or makes the category, then
 * offers the entry to every kind of control, and the kind whose entry type matches builds the row.
 * Controls that can read the game again are also kept for Refresh, as plain pointers.
 */
#include "cheats/admin/AdminPanel.h"

#include "cheats/admin/Admin.h"
#include "cheats/admin/AdminControls.h"
#include "cheats/admin/AdminTextAreaPanel.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

template <class Control>
void AdminPanel::TryAdd(const Template& look, const std::shared_ptr<AdminAction>& entry, Node& block)
{
    // The entry types are siblings, so at most one of Init's five calls gets past this cast.
    auto action = std::dynamic_pointer_cast<typename Control::Entry>(entry);
    if (!action)
        return;

    auto& control = look.Instantiate<Control>(block);
    control.Init(std::move(action));
    if constexpr (std::derived_from<Control, IRefreshCheat>)
        refreshCheats.push_back(&control);
}

void AdminPanel::Init(const std::vector<std::shared_ptr<AdminAction>>& cheats)
{
    instance = this;
    exitBtn->onTap.Add(&Admin::Hide);
    for (const auto& entry : cheats) {
        Node& block = *CategoryOf(*entry).container;
        TryAdd<AdminButton>(buttonTemplate, entry, block);
        TryAdd<AdminTextArea>(textAreaTemplate, entry, block);
        TryAdd<AdminToggle>(toggleTemplate, entry, block);
        TryAdd<AdminInput>(inputTemplate, entry, block);
        TryAdd<AdminValue>(valueTemplate, entry, block);
    }
}

AdminCategory& AdminPanel::CategoryOf(const AdminAction& entry)
{
    // A reference into the map: a new name gets a null slot, which the assignment below fills.
    AdminCategory*& header = categories[entry.category];
    if (header)
        return *header;

    header = &categoryTemplate.Instantiate<AdminCategory>(*container);
    Node& block = contentTemplate.Instantiate(*container);
    header->Init(entry.category, block);
    // Read only when the category is made, so later entries cannot move it. An order of 4 puts the
    // header at 4 and its block at 5, right below.
    if (entry.order) {
        header->GetNode().SetSiblingIndex(*entry.order);
        block.SetSiblingIndex(*entry.order + 1);
    }
    return *header;
}

void AdminPanel::Refresh()
{
    for (IRefreshCheat* control : refreshCheats)
        control->UpdateState();
}

void AdminPanel::ShowLog(const std::string& text, const std::string& header)
{
    textWindowTemplate.Instantiate<AdminTextAreaPanel>(GetNode()).InitText(text, header);
}

} // namespace zelkor
