/*
 * Binds each row of the console to its entry. Init takes a share of the entry, shows its name and
 * connects the taps; from then on the row calls the entry's functions to read or change the game.
 * Toggles, inputs and values take what they show from the getter each time UpdateState runs. The
 * category header has no entry and only folds its block.
 */
#include "cheats/admin/AdminControls.h"

#include "cheats/admin/AdminPanel.h"
#include "cheats/admin/AdminTextAreaPanel.h"
#include "core/time/Ticker.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "ui/components/TapHandler.h"

namespace zelkor {
namespace {

constexpr Color kOnColor{0, 1, 0, 1};
constexpr Color kOffColor{0.5f, 0.5f, 0.5f, 1};

} // namespace

void AdminCategory::Init(const std::string& name, Node& content)
{
    label->SetText(name);
    GetNode().SetName(name + " header");
    content.SetName(name);
    container = &content;
    // Categories start folded, and this also brings isOpened in line with the node.
    CollapseContent();
    toggleBtn->onTap.Add({this, [this] { isOpened ? CollapseContent() : ExpandContent(); }});
}

void AdminCategory::CollapseContent()
{
    container->SetActive(false);
    isOpened = false;
}

void AdminCategory::ExpandContent()
{
    container->SetActive(true);
    isOpened = true;
}

void AdminComponent::ShowName(const AdminAction& entry)
{
    label->SetText(entry.name);
    GetNode().SetName(entry.name);
}

void AdminButton::Init(std::shared_ptr<Entry> action)
{
    entry = std::move(action);
    ShowName(*entry);
    button->onTap.Add(this, &AdminButton::WhenPress);
}

void AdminButton::WhenPress()
{
    if (entry->action)
        entry->action();
}

void AdminToggle::Init(std::shared_ptr<Entry> action)
{
    entry = std::move(action);
    ShowName(*entry);
    button->onTap.Add(this, &AdminToggle::WhenPress);
    UpdateState();
}

void AdminToggle::UpdateState()
{
    // A toggle must have a getter: calling an empty std::function throws, while a missing action
    // is just skipped on a press.
    const bool isOn = entry->getter();
    buttonImage->SetColor(isOn ? kOnColor : kOffColor);
    knob->SetPosition({isOn ? onPosition : offPosition, 0});
}

void AdminToggle::WhenPress()
{
    if (entry->toggleAction)
        entry->toggleAction();
    // The state is read back, not flipped, so an action that changes nothing leaves the knob where
    // it was.
    UpdateState();
}

void AdminInput::Init(std::shared_ptr<Entry> action)
{
    entry = std::move(action);
    ShowName(*entry);
    field->rules.contentType = entry->contentType;
    field->onChanged = {this, &AdminInput::WhenInputChanged};
    field->onSubmitted = {this, &AdminInput::WhenSave};
    saveBtn->onTap.Add(this, &AdminInput::WhenSave);
    UpdateState();
}

void AdminInput::UpdateState()
{
    field->SetText(entry->getter());
    saveBtn->GetNode().SetActive(false);
}

void AdminInput::WhenInputChanged()
{
    // Compared with the game's present value: over a value of 5, typing 57 shows the button and
    // going back to 5 hides it.
    saveBtn->GetNode().SetActive(entry->getter() != field->Text());
}

void AdminInput::WhenSave()
{
    // Accepted text stays as typed. With no setter, or a refusal, the field returns to the game's
    // value.
    if (entry->setter && entry->setter(field->Text()))
        saveBtn->GetNode().SetActive(false);
    else
        UpdateState();
}

void AdminTextArea::Init(std::shared_ptr<Entry> action)
{
    entry = std::move(action);
    ShowName(*entry);
    editBtn->onTap.Add(this, &AdminTextArea::WhenEdit);
}

void AdminTextArea::WhenEdit()
{
    editorTemplate.Instantiate<AdminTextAreaPanel>(AdminPanel::instance->GetNode()).Init(*this);
}

void AdminValue::Init(std::shared_ptr<Entry> action)
{
    entry = std::move(action);
    ShowName(*entry);
    UpdateState();
    // The call above fills the label at once, without waiting for the first tick.
    Ticker::onEverySecond.Add(this, &AdminValue::UpdateState);
}

void AdminValue::UpdateState()
{
    valueLabel->SetText(entry->getter());
}

} // namespace zelkor
