#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

class AdminTextArea;
class Label;
class TapHandler;
class TextField;

/// The text window of the debug console: the editor of a text area, or a report. A setter that throws leaves it open
/// with its text.
class AdminTextAreaPanel : public Component {
public:
    void Init(AdminTextArea& textArea);
    void InitText(const std::string& text, const std::string& header);

    Label* headerLabel = nullptr;
    TextField* field = nullptr;
    TapHandler* saveBtn = nullptr;
    TapHandler* closeBtn = nullptr;
    TapHandler* copyBtn = nullptr;
    TapHandler* pasteBtn = nullptr;

private:
    void OnCreate() override;

    void SetEditable(bool editable);
    void WhenSave();
    void WhenClose();
    void WhenCopy();
    void WhenPaste();

    /// None for a report.
    Handle<AdminTextArea> component;
};

} // namespace zelkor
