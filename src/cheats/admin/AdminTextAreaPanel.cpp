/*
 * Shows one text in a window that destroys its own node on closing. Init opens it as the editor of
 * an AdminTextArea, whose entry supplies the text and the setter; InitText alone makes a report.
 * Copy and paste go through the device's clipboard.
 */
#include "cheats/admin/AdminTextAreaPanel.h"

#include "cheats/admin/AdminControls.h"
#include "engine/platform/Device.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void AdminTextAreaPanel::OnCreate()
{
    saveBtn->onTap.Add(this, &AdminTextAreaPanel::WhenSave);
    closeBtn->onTap.Add(this, &AdminTextAreaPanel::WhenClose);
    copyBtn->onTap.Add(this, &AdminTextAreaPanel::WhenCopy);
    pasteBtn->onTap.Add(this, &AdminTextAreaPanel::WhenPaste);
}

void AdminTextAreaPanel::Init(AdminTextArea& textArea)
{
    component = textArea;
    InitText(textArea.entry->getter(), textArea.entry->name);
    // Must follow InitText, which hides the save and paste buttons.
    SetEditable(textArea.entry->editable);
}

void AdminTextAreaPanel::InitText(const std::string& text, const std::string& header)
{
    headerLabel->SetText(header);
    field->SetText(text);
    SetEditable(false);
}

void AdminTextAreaPanel::SetEditable(bool editable)
{
    saveBtn->GetNode().SetActive(editable);
    pasteBtn->GetNode().SetActive(editable);
}

void AdminTextAreaPanel::WhenSave()
{
    // A report has no component, so there is nothing to write back. The setter's answer is not
    // used here.
    if (component && component->entry->setter)
        component->entry->setter(field->Text());
    WhenClose();
}

void AdminTextAreaPanel::WhenClose()
{
    GetNode().Destroy();
}

void AdminTextAreaPanel::WhenCopy()
{
    Device::Get().SetClipboard(field->Text());
}

void AdminTextAreaPanel::WhenPaste()
{
    // Replaces the whole text.
    field->SetText(Device::Get().Clipboard());
}

} // namespace zelkor
