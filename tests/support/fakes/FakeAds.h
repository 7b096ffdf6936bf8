#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.h"
#include "engine/services/StoreReview.h"

namespace zelkor {

/// An ad network that draws nothing and does as it is told. Left alone it is ready at once, always has an
/// advertisement, and plays each one to its end before Show returns.
class FakeAdNetwork : public AdNetwork {
public:
    enum class Outcome {
        /// Played to its end: a rewarded one pays.
        Watched,
        ClosedEarly,
        FailsToDisplay,
        /// Until the test calls End.
        StaysOpen
    };

    struct Showing {
        AdFormat format;
        AdInfo ad;
    };

    /// Reports ready, for a network that did not answer by itself.
    void BecomeReady();
    /// Ends the advertisement that stayed open.
    void End(Outcome how);
    /// With false, what is loaded is dropped and every load fails. With true, every unit is loaded at once.
    void SetHasAds(bool has);
    AdListener& Listener(AdFormat format) const { return *listeners.at(static_cast<std::size_t>(format)); }

    /// The placement texts of all that was shown, in order.
    std::vector<std::string> Placements() const;
    bool IsBannerShown() const { return !shownBanners.empty(); }

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(const std::string& sdkKey, const std::vector<std::string>& adUnitIds, Handler<> onReady) override;
    void Listen(AdFormat format, AdListener& listener) override;
    std::string GetCountryCode() const override { return "NZ"; }
    void SetMuted(bool muted) override { isMuted = muted; }
    void CreateBanner(const std::string& adUnitId, Vec2 anchor, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override { shownBanners.insert(adUnitId); }
    void HideBanner(const std::string& adUnitId) override { shownBanners.erase(adUnitId); }
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsLoaded(const std::string& adUnitId) const override { return loaded.contains(adUnitId); }
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    bool IsGdprRegion() const override { return isGdprRegion; }
    void ShowConsentDialog() override { ++consentDialogs; }
    void ShowDebugger() override { ++debuggers; }

    bool answersInit = true;
    Outcome outcome = Outcome::Watched;
    bool isGdprRegion = false;

    std::vector<std::string> units;
    std::map<std::string, Vec2> bannerAnchors;
    /// How often each unit was asked to load.
    std::map<std::string, int> loads;
    std::vector<Showing> shown;
    bool isMuted = false;
    int consentDialogs = 0;
    int debuggers = 0;

private:
    bool isInitialized = false;
    bool hasAds = true;
    Handler<> whenReady;
    std::array<Handle<AdListener>, 3> listeners;
    std::set<std::string> loaded;
    std::set<std::string> shownBanners;
};

/// Answers at once with the errors that it was given, unless it is told to hold its answers back.
class FakeStoreReview : public StoreReview {
public:
    void Request(Handler<ReviewError, const std::string&> onAnswer) override;
    void Launch(const std::string& reviewInfo, Handler<ReviewError> onEnded) override;
    /// Gives the answers that were held back.
    void Answer();

    ReviewError requestError = ReviewError::NoError;
    ReviewError launchError = ReviewError::NoError;
    bool holdsAnswers = false;

    int requests = 0;
    int launches = 0;

private:
    std::vector<Handler<ReviewError, const std::string&>> waiting;
};

} // namespace zelkor
