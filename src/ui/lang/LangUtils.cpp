/*
 * Maps the system's language to the game's code, and turns seconds into a short countdown. The
 * countdown splits its seconds with Duration, then writes either a clock text or counts with unit
 * names that Lang gives in the current language.
 */
#include "ui/lang/LangUtils.h"

#include <map>

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "ui/lang/Lang.h"

namespace zelkor {
namespace {

constexpr std::string_view kClockFormat = "r2\u0441";

struct Duration {
    // 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
    explicit Duration(int total)
        : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60)
    {
    }

    int days;
    int hours;
    int minutes;
    int seconds;
};

std::string ClockText(const Duration& left)
{
    // One form serves every range: 2 days and 4 hours give "02:04", and so do 124 seconds.
    if (left.days > 0)
        return fmt::format("{:02}:{:02}", left.days, left.hours);
    if (left.hours > 0)
        return fmt::format("{:02}:{:02}", left.hours, left.minutes);
    return fmt::format("{:02}:{:02}", left.minutes, left.seconds);
}

} // namespace

std::string LangUtils::GetLanguageIsoCode()
{
    static const std::map<std::string, std::string> codes = {
        {"be", "by"}, {"fr", "fr"}, {"de", "de"}, {"id", "in"}, {"it", "it"}, {"ja", "jp"},
        {"ko", "ko"}, {"pl", "pl"}, {"pt", "pt"}, {"ru", "ru"}, {"es", "es"}, {"uk", "ua"},
    };
    const auto found = codes.find(Device::Get().Facts().language);
    return found == codes.end() ? Lang::kEnglish : found->second;
}

std::string LangUtils::GetReadableCountdown(int seconds, std::string_view format)
{
    if (format == kClockFormat)
        return ClockText(Duration(seconds));

    // Adds the running second, so 59 shows as 1 minute and 0 seconds. The sum is unsigned because
    // INT_MAX + 1 overflows an int.
    Duration left(static_cast<int>(static_cast<unsigned>(seconds) + 1));
    // No second is running at zero, so the one added above is taken off again.
    if (seconds <= 0)
        left.seconds = 0;

    const char* gap = format == "r2s" || format == "r3s" ? " " : "";
    const auto unit = [gap](int count, const char* id) { return std::to_string(count) + gap + Lang::GetRaw(id); };

    if (format == "r2" || format == "r2s") {
        if (left.days > 0)
            return unit(left.days, "#timer_d") + " " + unit(left.hours, "#timer_h");
        if (left.hours > 0)
            return unit(left.hours, "#timer_h") + " " + unit(left.minutes, "#timer_m");
        return unit(left.minutes, "#timer_m") + " " + unit(left.seconds, "#timer_s");
    }
    // Any other format ends here with three units: 59 gives 0 hours, 1 minute and 0 seconds.
    if (left.days > 0)
        return unit(left.days, "#timer_d") + " " + unit(left.hours, "#ui_hint_timer_h") + " " +
               unit(left.minutes, "#timer_m");
    return unit(left.hours, "#timer_h") + " " + unit(left.minutes, "#timer_m") + " " + unit(left.seconds, "#timer_s");
}

} // namespace zelkor
