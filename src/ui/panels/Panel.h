#pragma once

#include <string>

#include "core/signals/Signal.h"
#include "ui/panels/PanelBehaviour.h"
#include "ui/panels/PanelData.h"

namespace zelkor {

/// Stands for one screen for the whole run. The screen itself is built from its template on every show and destroyed
/// on every close, so it keeps nothing in between.
class Panel {
public:
    Panel(std::string resourcePath, int sortOrder);
    /// Takes its screen away: one that stands for a screen for less than the run must not leave it in the stack.
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    /// The values reach the screen's OnShow. A screen that is already shown ignores the call.
    template <class... Values>
    void Show(Values... values)
    {
        Show(PanelData::Of(std::move(values)...));
    }
    void Show(const PanelData& data);

    void Close();
    /// Takes the screen away without its closing hooks.
    void Destroy();

    /// Tell the live screen that it is the top again, or that another now covers it.
    void Float();
    void Drawn();

    /// The live component, or null while there is none. Naming another class than the screen's is an error.
    template <class T>
    T* As() const
    {
        T* typed = dynamic_cast<T*>(behaviour.Get());
        if (behaviour && !typed)
            throw Error("The screen {} is not a {}", resourcePath, typeid(T).name());
        return typed;
    }

    /// The last word of the resource path, which is also the name of the screen's node.
    std::string Name() const;

    const std::string resourcePath;
    /// Higher orders lie above lower ones; within one order, the screen shown later does.
    const int sortOrder;

    Handle<PanelBehaviour> behaviour;
    /// From the start of a show to the start of its close.
    bool isShow = false;

    /// Both fire on the scheduler's next pass.
    Signal<> onShown;
    Signal<> onClosed;
};

} // namespace zelkor
