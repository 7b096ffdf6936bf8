#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cheats/admin/AdminAction.h"
#include "core/signals/Signal.h"

namespace zelkor {

class AdminPanel;

/// The debug console, which knows nothing of the game. The game registers factories, and at each opening these make the
/// entries anew, so the console always shows the present state. It lies over the screen stack and is no part of it.
class Admin {
public:
    /// This factory runs once, before the next opening.
    static void Init(Handler<> factory) { cheatsFactory = std::move(factory); }
    /// One that is already registered keeps its place.
    static void AddFactory(const Handler<>& factory);
    static bool RemoveFactory(const Handler<>& factory);
    /// Forgets the factories and the entries, as before the game registered any.
    static void Reset();

    /// For the factories to call.
    static AdminButtonAction& AddAction(std::string category, std::string name, AdminAction::Action action);
    static AdminToggleAction& AddToggle(std::string category, std::string name, AdminAction::Action toggleAction,
                                        std::function<bool()> getter);
    static AdminInputAction& AddInput(std::string category, std::string name, AdminAction::Getter getter,
                                      AdminAction::Setter setter = {});
    static AdminTextAreaAction& AddTextArea(std::string category, std::string name, AdminAction::Getter getter,
                                            AdminAction::Setter setter = {});
    static AdminValueAction& ShowValue(std::string category, std::string name, AdminAction::Getter getter);

    static void Show();
    static void Hide();
    static void Toggle();

    /// A read-only text window that needs no console, and outlasts one.
    static void ShowLog(const std::string& text, const std::string& header);

    static inline Signal<> onHide;
    /// As made at the last opening.
    static inline std::vector<std::shared_ptr<AdminAction>> cheats;

private:
    template <class Entry>
    static Entry& Append(std::string category, std::string name);

    static inline Handler<> cheatsFactory;
    static inline std::vector<Handler<>> cheatsFactories;
    static Handle<AdminPanel> panel;
};

} // namespace zelkor
