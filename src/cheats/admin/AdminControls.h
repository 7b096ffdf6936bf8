#pragma once

#include <memory>
#include <string>

#include "cheats/admin/AdminAction.h"
#include "engine/scene/Template.h"

/// The rows of the debug console: a category's header, and one control for each kind of entry.
namespace zelkor {

class Image;
class Label;
class TapHandler;
class TextField;

/// Shows and hides the block that holds its controls. Its node is named "<name> header", and the block "<name>".
class AdminCategory : public Component {
public:
    void Init(const std::string& name, Node& content);
    void CollapseContent();
    void ExpandContent();

    Label* label = nullptr;
    TapHandler* toggleBtn = nullptr;

    Node* container = nullptr;
    bool isOpened = false;
};

/// A control that can read the game again.
class IRefreshCheat {
public:
    virtual ~IRefreshCheat() = default;
    virtual void UpdateState() = 0;
};

class AdminComponent : public Component {
public:
    Label* label = nullptr;

protected:
    /// Names the node too.
    void ShowName(const AdminAction& entry);
};

class AdminButton : public AdminComponent {
public:
    using Entry = AdminButtonAction;

    void Init(std::shared_ptr<Entry> action);

    TapHandler* button = nullptr;

private:
    void WhenPress();

    std::shared_ptr<Entry> entry;
};

class AdminToggle : public AdminComponent, public IRefreshCheat {
public:
    using Entry = AdminToggleAction;

    void Init(std::shared_ptr<Entry> action);
    void UpdateState() override;

    TapHandler* button = nullptr;
    Image* buttonImage = nullptr;
    Node* knob = nullptr;
    float offPosition = 50;
    float onPosition = 220;

private:
    void WhenPress();

    std::shared_ptr<Entry> entry;
};

/// Its save button shows while the typed text differs from the game's. A setter that throws leaves both as they are.
class AdminInput : public AdminComponent, public IRefreshCheat {
public:
    using Entry = AdminInputAction;

    void Init(std::shared_ptr<Entry> action);
    void UpdateState() override;

    TextField* field = nullptr;
    TapHandler* saveBtn = nullptr;

private:
    void WhenInputChanged();
    void WhenSave();

    std::shared_ptr<Entry> entry;
};

class AdminTextArea : public AdminComponent {
public:
    using Entry = AdminTextAreaAction;

    void Init(std::shared_ptr<Entry> action);

    TapHandler* editBtn = nullptr;
    /// Makes an AdminTextAreaPanel.
    Template editorTemplate;

    std::shared_ptr<Entry> entry;

private:
    void WhenEdit();
};

/// Reads its text again every second.
class AdminValue : public AdminComponent, public IRefreshCheat {
public:
    using Entry = AdminValueAction;

    void Init(std::shared_ptr<Entry> action);
    void UpdateState() override;

    Label* valueLabel = nullptr;

private:
    std::shared_ptr<Entry> entry;
};

} // namespace zelkor
