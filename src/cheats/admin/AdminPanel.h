#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace zelkor {

class AdminCategory;
class IRefreshCheat;
class TapHandler;
struct AdminAction;

/// The window of the debug console: a list of categories that fold, in the order of their first entries.
class AdminPanel : public Component {
public:
    void Init(const std::vector<std::shared_ptr<AdminAction>>& cheats);
    /// Has the toggles, inputs and values read the game again.
    void Refresh();
    /// A read-only text window that closes with the console.
    void ShowLog(const std::string& text, const std::string& header);

    static inline Handle<AdminPanel> instance;

    TapHandler* exitBtn = nullptr;
    Node* container = nullptr;
    Template buttonTemplate;
    Template textAreaTemplate;
    Template toggleTemplate;
    Template inputTemplate;
    Template valueTemplate;
    Template categoryTemplate;
    Template contentTemplate;
    Template textWindowTemplate;

private:
    AdminCategory& CategoryOf(const AdminAction& entry);
    /// Does nothing for an entry of another kind than the control's.
    template <class Control>
    void TryAdd(const Template& look, const std::shared_ptr<AdminAction>& entry, Node& block);

    std::map<std::string, AdminCategory*> categories;
    std::vector<IRefreshCheat*> refreshCheats;
};

} // namespace zelkor
