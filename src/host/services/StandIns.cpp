/*
 * Opens a journal file in the data folder for each of the two journal classes, and settles the
 * installation token that LocalPushMessages hands out. The token is read or made once, in the
 * constructor, so later requests answer from memory.
 */
#include "host/services/StandIns.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Device.h"

namespace zelkor {
namespace {

constexpr std::size_t kTokenBytes = 16;

std::optional<std::string> InstallationToken(Disk& disk)
{
    const auto file = Device::Get().DataFolder() / "installation-token";
    // Two hex digits per byte make a whole token 32 characters long. A file of another length
    // counts as no token and is replaced below.
    if (const auto stored = files::ReadIfPresent(file); stored && stored->size() == 2 * kTokenBytes)
        return stored;

    std::array<std::uint8_t, kTokenBytes> bytes{};
    Device::Get().FillRandom(bytes);
    const std::string token = fmt::format("{:02x}", fmt::join(bytes, ""));
    try {
        // Written before it is returned, so that no token is handed out that the next start would
        // not find.
        files::Replace(file, token, disk);
        return token;
    } catch (const std::exception& error) {
        Log::Warning("The installation has no token: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

JournalAnalytics::JournalAnalytics() : journal(Device::Get().DataFolder() / "analytics.jsonl") {}

JournalAttribution::JournalAttribution() : journal(Device::Get().DataFolder() / "attribution.jsonl") {}

void JournalAttribution::ReportAdRevenue(const AdRevenue& ad)
{
    const EventParameters description = {
        {"ad_platform", ad.adPlatform},   {"currency", ad.currency}, {"revenue", ad.revenue},
        {"network_name", ad.networkName}, {"ad_type", ad.adType},    {"ad_unit_id", ad.adUnitId},
    };
    journal.Write("ad_revenue", description);
}

LocalPushMessages::LocalPushMessages(Disk& disk) : token(InstallationToken(disk)) {}

} // namespace zelkor
