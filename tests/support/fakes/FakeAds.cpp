/*
 * Plays the part of an ad network by calling the listeners straight from Load and Show, with no
 * thread or delay. Initialize keeps the unit ids that SetHasAds later uses as its stock; Load adds
 * a unit to the stock, and Show takes it out, records the showing and passes the chosen outcome to
 * End. A format needs its listener before it is loaded or shown, as the callbacks come at once.
 */
#include "support/fakes/FakeAds.h"

namespace zelkor {

void FakeAdNetwork::BecomeReady()
{
    isInitialized = true;
    std::exchange(whenReady, {})();
}

void FakeAdNetwork::End(Outcome how)
{
    // The showing is copied, because a listener that shows another advertisement from its callback
    // makes `shown` grow and may move its elements.
    const auto [format, ad] = shown.at(shown.size() - 1);
    AdListener& listener = Listener(format);
    if (how == Outcome::FailsToDisplay) {
        listener.WhenDisplayFailed(ad, "Broken");
        return;
    }
    // The reward is reported before the hiding, so a listener already knows of it when the
    // advertisement closes.
    if (how == Outcome::Watched && format == AdFormat::Rewarded)
        listener.WhenRewardReceived(ad);
    if (how != Outcome::StaysOpen)
        listener.WhenHidden(ad);
}

void FakeAdNetwork::SetHasAds(bool has)
{
    hasAds = has;
    loaded.clear();
    // The units come from Initialize, so before it this loads nothing. Listeners are not told of
    // the change.
    if (has)
        loaded.insert(units.begin(), units.end());
}

std::vector<std::string> FakeAdNetwork::Placements() const
{
    std::vector<std::string> placements;
    for (const Showing& showing : shown)
        placements.push_back(showing.ad.placement);
    return placements;
}

void FakeAdNetwork::Initialize(const std::string&, const std::vector<std::string>& adUnitIds, Handler<> onReady)
{
    units = adUnitIds;
    whenReady = std::move(onReady);
    if (answersInit)
        BecomeReady();
}

void FakeAdNetwork::Listen(AdFormat format, AdListener& listener)
{
    listeners.at(static_cast<std::size_t>(format)) = listener;
}

void FakeAdNetwork::CreateBanner(const std::string& adUnitId, Vec2 anchor, const std::string&)
{
    bannerAnchors[adUnitId] = anchor;
}

void FakeAdNetwork::Load(AdFormat format, const std::string& adUnitId)
{
    ++loads[adUnitId];
    if (!hasAds) {
        Listener(format).WhenLoadFailed(adUnitId, "NoFill");
        return;
    }
    loaded.insert(adUnitId);
    Listener(format).WhenLoaded({.adUnitId = adUnitId});
}

void FakeAdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement)
{
    loaded.erase(adUnitId);
    shown.push_back({format, {.adUnitId = adUnitId, .placement = placement, .networkName = "fake"}});
    if (outcome != Outcome::FailsToDisplay)
        Listener(format).WhenDisplayed(shown.back().ad);
    End(outcome);
}

void FakeStoreReview::Request(Handler<ReviewError, const std::string&> onAnswer)
{
    ++requests;
    waiting.push_back(std::move(onAnswer));
    if (!holdsAnswers)
        Answer();
}

void FakeStoreReview::Launch(const std::string&, Handler<ReviewError> onEnded)
{
    ++launches;
    onEnded(launchError);
}

void FakeStoreReview::Answer()
{
    // The list is emptied before the calls, so a request made inside a handler joins a new list
    // and no handler is called twice.
    for (const auto& onAnswer : std::exchange(waiting, {}))
        onAnswer(requestError, "ticket");
}

} // namespace zelkor
