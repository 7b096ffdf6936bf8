#pragma once

#include <string>

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Label;
class ProgressBar;
struct GeoInfoResponse;

/// The first screen. It waits for the ad layer, then for the country and remote configuration, each time for a bounded
/// while; loads the game one step a frame; and closes. When a step fails it stays and says what went wrong.
class PreloaderPanel : public PanelBehaviour {
public:
    /// Logs the exception that is being handled and puts it on this screen, which is opened again if need be.
    static void ShowFailure(const std::exception& error);

    /// In seconds: the longest of each of the two waits, and the shortest of the second.
    int maxLoadTime = 5;
    int minLoadTime = 1;

    Node* loading = nullptr;
    ProgressBar* progress = nullptr;
    Node* failure = nullptr;
    Label* failureReason = nullptr;

private:
    using Step = void (PreloaderPanel::*)();

    /// Shown with a text, it only tells of that failure.
    void OnShow(const PanelData& data) override;
    void ShowReason(const std::string& reason);
    void Run(Step step);
    void RunNextPass(Step step, int percentDone);

    void StartAds();
    static void WhenAdsReady();
    void InitAll();
    void LoadCountry();
    static void WhenCountryReceived(const GeoInfoResponse& response);
    void WhenCountryError();
    void MinTimeElapsed();
    void CheckAllReady();
    void Next();

    void LoadConfigs();
    void LoadProfile();
    void InitControllers();
    void PrepareToStart();

    bool isInitAll = false;
    /// The waiting is over.
    bool isExited = false;
    bool minTimeElapsed = false;
    /// Known, or its lookup has ended in any way.
    bool isCountryLoaded = false;
};

} // namespace zelkor
