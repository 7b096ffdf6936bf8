#pragma once

#include "engine/scene/Component.h"
#include "ui/panels/PanelData.h"

namespace zelkor {

class Panel;
class TapHandler;

/// The base of every screen's component, which sits on the root node of the screen's template. That node fills the
/// screen layer. The hooks run inside Panel::Show and Panel::Close, after OnCreate and before OnDestroy.
class PanelBehaviour : public Component {
public:
    void Init(Panel& descriptor);

    /// How a screen closes itself.
    void Close();

    /// Optional: a tap area around the window's frame.
    TapHandler* outside = nullptr;

    /// Not yet known in OnCreate.
    Panel* panel = nullptr;
    bool isOpened = false;

protected:
    /// For a close button: the sound of a tap, then Close.
    void WhenClose();

    virtual void OnShow(const PanelData&) {}
    virtual void OnOpened() {}
    virtual void OpenAnimation() { OpenComplete(); }
    virtual void OpenComplete();
    virtual void OnClose() {}
    virtual void CloseAnimation();
    virtual void OnClosed() {}
    /// It is the top of the stack again.
    virtual void OnFloat() {}
    /// Another screen was shown above it.
    virtual void OnDrown() {}
    virtual void OnTapOutside() {}
    /// Every frame in which the back key is down and this is the top screen.
    virtual void OnBack() {}

private:
    friend class Panel;
    friend class PanelManager;
};

} // namespace zelkor
