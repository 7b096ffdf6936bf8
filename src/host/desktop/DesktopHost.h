#pragma once

#include "engine/graphics/DrawList.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/Speaker.h"
#include "host/desktop/Window.h"
#include "host/render/Renderer.h"
#include "host/services/HttpRemoteConfig.h"
#include "host/services/StandIns.h"
#include "host/system/CurlWeb.h"
#include "host/system/DataFolder.h"
#include "host/system/FilePreferences.h"
#include "host/system/SystemClock.h"

namespace zelkor {

/// Everything that the engine needs of a Linux desktop, and the loop that drives it. Losing the focus or being
/// minimised is the pause. Whatever keeps the game from starting is an error in the constructor.
class DesktopHost {
public:
    /// From now on SIGINT, SIGTERM and SIGHUP end Run, even one that has yet to begin, rather than the process.
    static void CatchSignals();

    /// `deletablePreferences` are the keys of the entries that the game deletes by itself.
    DesktopHost(const std::filesystem::path& folder, std::optional<glm::ivec2> windowSize,
                const std::set<std::string>& deletablePreferences);

    /// Runs frames until the window is closed or the process is told to end, then pauses and flushes. It is an error
    /// when that last flush fails, so that the game does not end as if it were saved.
    void Run();

private:
    void RunFrame();
    void IdleWhilePaused();
    void HandleEvent(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void Paint(TimeSpan patience);

    DataFolder dataFolder;
    FilePreferences preferences;
    SystemClock clock;
    CurlWeb web;
    Window window;
    Renderer renderer;
    Speaker speaker;
    DesktopDevice device;
    HttpRemoteConfig remoteConfig;
    JournalAnalytics analytics;
    JournalAttribution attribution;
    LocalPushMessages pushMessages;
    NoHaptics haptics;
    NoStoreReview storeReview;

    DrawList drawList;
    std::chrono::steady_clock::time_point lastFrame;
    std::chrono::steady_clock::time_point nextFrame;
    bool hasPainted = false;
    bool needsPaint = false;
    bool isClosed = false;
};

} // namespace zelkor
