#pragma once

#include "engine/base/Object.h"

namespace zelkor {

class DrawList;
class Node;
struct Appearance;

/// A behaviour or a look, owned by its node and destroyed with it. A template fills in its public fields before any
/// hook runs. A hook that throws is logged, and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet known in the constructor.
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on a node that is active all the way up.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Changes how this node and all below it appear.
    virtual void Affect(Appearance&) const {}
    virtual void Draw(DrawList&, const Appearance&) {}

protected:
    /// Once, when its template has been built, whether or not its node is active. Children come before their parent.
    virtual void OnCreate() {}
    /// Once, before its first OnFrame.
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Reaches inactive nodes too.
    virtual void OnPause(bool /*paused*/) {}
    /// After every component's OnPause(true): the moment to write to disk what those changed.
    virtual void AfterPause() {}
    /// Handles to the subtree already say gone, but plain pointers into it hold until the end of the frame.
    virtual void OnDestroy() {}

    /// The node's rectangle changed its size or its pivot. Also called while the template is still being built.
    virtual void OnResize() {}
    /// A child came, went, changed places, was shown or hidden, or wants another size. Likewise called early.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;

    /// Every frame while active and enabled. A component that does not override it is not asked again.
    virtual void OnFrame() { wantsFrames = false; }

    using Object::MarkGone;

    void Create();
    void UpdateRunning();
    void RunFrame();

    Node* node = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool wantsFrames = true;
    bool isInFrameList = false;
};

} // namespace zelkor
