#pragma once

#include "engine/scene/Component.h"

namespace zelkor {

/// The entry object. It starts the game, pumps the scheduler and the per-frame tick, on which all the game's timed
/// logic runs, and writes the preferences to disk on pause. It lives to the end of the process.
class Application : public Component {
public:
    /// Puts the entry object under the scene's root. The game starts with the next frame.
    static Application& Launch();

    static inline Application* instance = nullptr;
    /// Whether the tutorial had never been saved when this run began.
    static inline bool isFirstSession = false;
    /// Whether the start-up sequence has finished.
    static inline bool isStarted = false;

    /// Covers the window. Screens and the tutorial's tint are created under it.
    Node* panelsRoot = nullptr;

private:
    void OnStart() override;
    void OnFrame() override;
    void AfterPause() override;
};

} // namespace zelkor
