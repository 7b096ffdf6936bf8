#pragma once

#include <string>

#include "engine/services/AdNetwork.h"

namespace zelkor {

/// What the controllers of all formats share: telling the statistics what the network has reported.
class AdFormatController : public AdListener {
public:
    /// "default" for a unit that no placement has.
    virtual std::string GetPlacementName(const std::string& adUnitId) const = 0;

protected:
    static constexpr const char* kUnknownPlacement = "default";

    explicit AdFormatController(AdFormat format) : format(format) {}

    void SendShown(const AdInfo& ad) const;
    void SendTap(const AdInfo& ad) const;
    void SendRevenue(const AdInfo& ad) const;

    const AdFormat format;

private:
    template <class Event>
    Event Describe(const AdInfo& ad) const;
};

} // namespace zelkor
