#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace zelkor {

struct SoundCfg;

/// The entry object. It starts the game, pumps the scheduler and the per-frame tick, on which all the game's timed
/// logic runs, and writes the preferences to disk on pause. It lives to the end of the process.
class Application : public Component {
public:
    /// Builds the scene: the scaler, the entry object, the screen layer and the sound controller. The scheduler runs
    /// from the next frame on, and nothing is loaded or shown.
    static Application& Launch();
    /// The same, and with the next frame the start-up begins.
    static void LaunchGame();

    /// The game's sounds. Asking before the launch is an error.
    static SoundCfg& snd();

    /// Leaves the game for a link. Coming back from it brings no interstitial.
    static void OpenURL(const std::string& url);
    static void MailTo(std::string_view email, std::string_view subject, std::string_view body);
    static void OpenStoreLink();
    /// Escapes UTF-8 text for a link's query, with "%20" for a blank.
    static std::string MyEscapeURL(std::string_view text);

    /// Flips the saved debug mode, and the log buffer with it.
    static void ToggleDebug();
    /// Saves everything and ends the process.
    static void Quit();

    /// The preference keys whose entries the game deletes by itself. The preferences are made knowing them, so that no
    /// backup, however old, brings one back.
    static std::set<std::string> DeletablePreferences();

    static inline Application* instance = nullptr;
    /// Whether the tutorial had never been saved when this run began.
    static inline bool isFirstSession = false;
    /// Whether the start-up sequence has finished.
    static inline bool isStarted = false;

    /// Covers the window. The screen layer and the tutorial's tint are under it.
    Node* panelsRoot = nullptr;
    std::shared_ptr<SoundCfg> sounds;

private:
    void OnStart() override;
    void OnFrame() override;
    void AfterPause() override;

    void StartUp();
    /// The end of the start-up, once the preloader has closed.
    static void StartGame();

    bool startsGame = false;
};

} // namespace zelkor
