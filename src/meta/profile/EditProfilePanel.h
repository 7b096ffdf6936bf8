#pragma once

#include <string>

#include "ui/components/TapHandler.h"
#include "ui/lists/SmallList.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class CollectionAvatar;
class TextField;

/// One avatar on offer in the editor, which a tap chooses.
class AvatarListItem : public TapHandler, public IListItem<std::string> {
public:
    void SetData(const std::string& id) override;
    void Clear() override;

    CollectionAvatar* avatar = nullptr;
    Node* selected = nullptr;
    std::string avatarName;

private:
    void OnCreate() override;
    void WhenTap();
};

class AvatarList : public SmallList<AvatarListItem, std::string> {};

/// Edits the player's nickname and avatar. Nothing is stored until it is saved.
class EditProfilePanel : public PanelBehaviour {
public:
    static void Show();

    void SelectAvatar(std::string avatar);

    /// The editor that is open, if one is.
    static inline Handle<EditProfilePanel> instance;

    TapHandler* saveBtn = nullptr;
    TapHandler* closeBtn = nullptr;
    TextField* nicknameLabel = nullptr;
    AvatarList* list = nullptr;
    std::string currentAvatar;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;
    void OnClose() override;
    void OnTapOutside() override { WhenClose(); }

    void WhenSave();
};

} // namespace zelkor
