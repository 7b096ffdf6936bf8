/*
 * Asks the player for a store review and falls back to the store page if that fails. OnStart
 * fetches the review info ahead, so that RateAndReview can launch at once; without it,
 * LaunchReview fetches with `force` and launches when the answer comes. A failed forced fetch or a
 * failed launch ends in DirectlyOpen.
 */
#include "services/ads/AppRating.h"

#include <array>
#include <optional>

#include "app/Application.h"
#include "engine/base/Log.h"
#include "engine/platform/Deployment.h"
#include "engine/services/StoreReview.h"

namespace zelkor {
namespace {

const char* NameOf(ReviewError error)
{
    // Indexed by the error's value, so the names must follow the order of ReviewError.
    constexpr std::array kNames{"NoError", "Unavailable", "RequestFailed", "LaunchFailed"};
    return kNames.at(static_cast<std::size_t>(error));
}

} // namespace

/// Kept alive by the handlers that the review service holds.
class AppRating::Flow : public std::enable_shared_from_this<Flow> {
public:
    /// With `force` the prompt follows, or else the store page.
    void InitReview(bool force)
    {
        // If the player asks before the fetch from OnStart has answered, fetch 2 starts with
        // `force`; the late answer to fetch 1 no longer matches `lastFetch` and is dropped.
        auto whenFetched = [self = shared_from_this(), fetch = ++lastFetch, force](ReviewError error,
                                                                                   const std::string& info) {
            if (fetch == self->lastFetch)
                self->WhenFetched(error, info, force);
        };
        StoreReview::Get().Request({WholeRun(), whenFetched});
    }

    void LaunchReview()
    {
        if (!reviewInfo) {
            InitReview(true);
            return;
        }
        // The info is taken out before the launch, so it serves once and the next request fetches
        // anew.
        StoreReview::Get().Launch(*std::exchange(reviewInfo, std::nullopt), &WhenLaunchEnded);
    }

private:
    void WhenFetched(ReviewError error, const std::string& info, bool force)
    {
        Log::Message("InitReview: {}", NameOf(error));
        if (error != ReviewError::NoError) {
            // A failure of the early fetch stays silent, as the player has not asked for anything
            // yet.
            if (force)
                DirectlyOpen();
            return;
        }

        // Stored before LaunchReview, which would otherwise find nothing and fetch again.
        reviewInfo = info;
        if (force)
            LaunchReview();
    }

    static void WhenLaunchEnded(ReviewError error)
    {
        Log::Message("LaunchReview: {}", NameOf(error));
        if (error != ReviewError::NoError)
            DirectlyOpen();
    }

    std::optional<std::string> reviewInfo;
    /// The answer to any earlier fetch is ignored.
    int lastFetch = 0;
};

AppRating::AppRating() : flow(std::make_shared<Flow>()) {}

void AppRating::RateAndReview()
{
    flow->LaunchReview();
}

void AppRating::DirectlyOpen()
{
    const Deployment& deployment = Deployment::current;
    if (deployment.storeSite.empty()) {
        Log::Message("There is no store page to open");
        return;
    }
    Application::OpenURL(fmt::format("{}/store/apps/details?id={}", deployment.storeSite, deployment.storePackageId));
}

void AppRating::OnStart()
{
    flow->InitReview(false);
}

} // namespace zelkor
