#pragma once

#include <vector>

#include "engine/base/Handler.h"
#include "engine/scene/Component.h"

namespace zelkor {

class Panel;
class PanelData;

/// The stack of shown screens. It sits once in the scene, on the screen layer, whose children the screens are. It keeps
/// them drawn in the order of the stack, and tells each when it is covered or uncovered.
class PanelManager : public Component {
public:
    /// A screen's canvas order is this times its place in the stack. Whatever a screen raises by less stays under the
    /// next one.
    static constexpr int kOrdersPerScreen = 100;

    static void Show(Panel& panel, const PanelData& data);
    static void Close(Panel& panel);
    static void Destroy(Panel& panel);

    /// The highest screen that is not closing, or null.
    static Panel* GetTopPanel();
    /// Bottom first.
    static const std::vector<Panel*>& Stack() { return stack; }

    /// The screen layer: as wide as the design, as high as the window, and centred in it.
    static inline Handle<Node> parent;
    static inline bool isPaused = false;
    /// Optional: hears of each show, for a tool that wants to repeat it.
    static inline Handler<const Panel&, const PanelData&> showObserver;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override { isPaused = paused; }

    static void Build(Panel& panel);
    static int InsertInStack(Panel& panel);
    static void UpdateCanvasOrders();
    static void FloatNewTop(const Panel* oldTop);
    static void CheckBackKey();

    static inline std::vector<Panel*> stack;
};

} // namespace zelkor
