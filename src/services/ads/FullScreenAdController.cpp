/*
 * Keeps the units of one full-screen format supplied with advertisements and finds them by
 * placement name or unit id. CreateUnits records the units and starts their first loads. From then
 * on the derived controllers steer by the network's reports: a success goes to ResetAttempts, a
 * failure to RetryLater, and the end of an advertisement to Load.
 */
#include "services/ads/FullScreenAdController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "scheme/config/AdMediationSettingsData.h"

namespace zelkor {
namespace {

constexpr int kMostDoublings = 5;
constexpr TimeSpan kUnknownUnitRetry = 10s;

} // namespace

bool FullScreenAdController::IsReady(const std::string& name, std::string& adUnitId) const
{
    const UnitData* unit = availableUnits.Find(name);
    // The id is filled in even when the unit is not loaded yet, so the return value alone tells
    // whether it can be shown.
    adUnitId = unit ? unit->adUnitId : "";
    return unit && AdNetwork::Get().IsLoaded(adUnitId);
}

std::string FullScreenAdController::GetPlacementName(const std::string& adUnitId) const
{
    for (const auto& [name, unit] : availableUnits) {
        if (unit.adUnitId == adUnitId)
            return name;
    }
    return kUnknownPlacement;
}

void FullScreenAdController::CreateUnits(const AdMediationSettingsData& settings, PlacementType type,
                                         std::string_view noun)
{
    AdNetwork::Get().Listen(format, *this);
    for (const AdPlacementData& placement : *settings.placements) {
        const auto adUnitId = placement.TryGetAdUnitId();
        if (placement.type != type || !adUnitId)
            continue;

        Log::Message("Create {} {}:{}", noun, placement.name.OrEmpty(), *adUnitId);
        // The entry must exist before Load, which may report its result at once; ResetAttempts and
        // RetryLater look the unit up here.
        availableUnits[placement.name.OrEmpty()] = {*adUnitId};
        Load(*adUnitId);
    }
}

void FullScreenAdController::Load(const std::string& adUnitId) const
{
    AdNetwork::Get().Load(format, adUnitId);
}

void FullScreenAdController::ResetAttempts(const std::string& adUnitId)
{
    if (UnitData* unit = FindUnit(adUnitId))
        unit->loadingAttempt = 0;
}

void FullScreenAdController::RetryLater(const std::string& adUnitId)
{
    TimeSpan delay = kUnknownUnitRetry;
    // The count goes up before it is used, so the first failure waits 2 seconds, the second 4, and
    // the fifth and later ones 32. A unit that is not in the map keeps the fixed wait set above.
    if (UnitData* unit = FindUnit(adUnitId))
        delay = 1s * (1 << std::min(kMostDoublings, ++unit->loadingAttempt));

    const Handler<> retry(this, [this, adUnitId] { Load(adUnitId); });
    DelayedCall::Once(retry, delay);
}

FullScreenAdController::UnitData* FullScreenAdController::FindUnit(const std::string& adUnitId)
{
    for (auto& [name, unit] : availableUnits) {
        if (unit.adUnitId == adUnitId)
            return &unit;
    }
    return nullptr;
}

} // namespace zelkor
