#include "host/desktop/DesktopHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <malloc.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "host/desktop/InputEvents.h"

namespace zelkor {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr TimeSpan kFramePeriod = TimeSpan(1s) / 60;
/// After a stall the game goes on from where it was rather than leaping ahead.
constexpr TimeSpan kLongestStep = 250ms;
/// How soon a paused game notices a signal or the answer to a request.
constexpr int kPausedWakeMilliseconds = 250;

/// How much of each frame may go to glyphs that are not needed yet.
constexpr TimeSpan kWarmingBudget = 2ms;
/// A screen full of new pictures fills in over a few frames instead of stalling one.
constexpr TimeSpan kDecodingBudget = 6ms;

std::atomic<bool> isSignalled = false;
bool isRunning = false;

/// The X library calls exit when the display goes away, as it may at log-out. By then it is too late for pause hooks,
/// and for any way of telling the player but the one line. The status is the library's, which is already a failure.
void FlushIfCutShort()
{
    if (!isRunning)
        return;
    Preferences& preferences = Preferences::Get();
    preferences.Flush();
    if (const auto failure = preferences.FlushFailure())
        std::fprintf(stderr, "zelkor: The game closed without saving the latest progress: %s\n", failure->c_str());
}

/// Left to itself, the allocator soon serves even decoded pictures from the heap, which then never shrinks again.
void ReturnLargeBlocksWhenFreed()
{
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
}

void WarmGlyphs()
{
    const auto deadline = SteadyClock::now() + kWarmingBudget;
    while (GlyphAtlas::WarmNext() && SteadyClock::now() < deadline) {
    }
}

} // namespace

void DesktopHost::CatchSignals()
{
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { isSignalled = true; });
    // A closed socket or terminal, or a limit on the size of files, must not end the game unsaved.
    for (const int number : {SIGPIPE, SIGXFSZ})
        std::signal(number, SIG_IGN);
}

DesktopHost::DesktopHost(const std::filesystem::path& folder, std::optional<glm::ivec2> windowSize,
                         const std::set<std::string>& deletablePreferences)
    : dataFolder(folder), preferences(dataFolder.Path(), Disk::Real(), deletablePreferences), window(windowSize),
      device(dataFolder.Path(), window), remoteConfig(Deployment::current.remoteConfig, dataFolder.Path())
{
    ReturnLargeBlocksWhenFreed();
    Scene::Resize(window.Pixels());
}

void DesktopHost::Run()
{
    isRunning = true;
    std::atexit(FlushIfCutShort);
    lastFrame = nextFrame = SteadyClock::now();
    while (!isClosed && !isSignalled) {
        if (Engine::IsPaused())
            IdleWhilePaused();
        else
            RunFrame();
        for (SDL_Event event; SDL_PollEvent(&event);)
            HandleEvent(event);
    }
    speaker.SetPaused(true);
    Engine::Close();
    // A flush that failed at the pause gets one more try.
    preferences.Flush();
    isRunning = false;
    if (const auto failure = preferences.FlushFailure())
        throw Error("The game closed without saving the latest progress in {}: {}", dataFolder.Path().c_str(),
                    *failure);
}

void DesktopHost::RunFrame()
{
    const auto now = SteadyClock::now();
    Engine::Update(std::min(std::chrono::round<TimeSpan>(now - std::exchange(lastFrame, now)), kLongestStep));
    UpdateTextInput();
    Paint(kDecodingBudget);
    Guarded(WarmGlyphs);
    Guarded([this] { renderer.Warm(); });

    // Vertical sync may be off, or faster than the game. Lost time is not caught up.
    nextFrame = std::max(nextFrame + kFramePeriod, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
}

void DesktopHost::IdleWhilePaused()
{
    // What the game sent as it paused still has to get there.
    web.Poll();
    if (needsPaint) {
        Layout::ApplyAll();
        Paint(TimeSpan::max());
    }
    SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
    lastFrame = nextFrame = SteadyClock::now();
}

void DesktopHost::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        isClosed = true;
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindow(event.window);
    else if (!Engine::IsPaused())
        ForwardInput(event, window);
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return SetPaused(false);
    case SDL_WINDOWEVENT_RESTORED: return SetPaused(Engine::IsPaused() && !SDL_GetKeyboardFocus());
    case SDL_WINDOWEVENT_SIZE_CHANGED: Scene::Resize(window.Pixels()); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: needsPaint = true;
    }
}

void DesktopHost::SetPaused(bool paused)
{
    speaker.SetPaused(paused);
    Engine::SetPaused(paused);
}

void DesktopHost::Paint(TimeSpan patience)
{
    const glm::ivec2 pixels = Scene::WindowPixels();
    Guarded([&] {
        drawList.Build();
        renderer.Draw(drawList, pixels.x, pixels.y, patience);
    });
    window.Present();
    needsPaint = false;
    if (!std::exchange(hasPainted, true))
        Log::Message("The first frame is on the screen");
}

} // namespace zelkor
