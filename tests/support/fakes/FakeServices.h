/*
 * Stands in for analytics, attribution, push messages and haptics by recording calls in public
 * fields. Analytics and attribution turn their events into one line of text through DescribeEvent,
 * so a test compares strings rather than parameter lists. The push service also keeps the handlers
 * it is given, and a test calls them to deliver a token or a message.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/services/Attribution.h"
#include "engine/services/Haptics.h"
#include "engine/services/PushMessages.h"

/// The small outside services, which only note what they are asked.
namespace zelkor {

/// "level_start level=3 lang=en".
inline std::string DescribeEvent(std::string name, const EventParameters& parameters)
{
    // Parameters are appended in the order given, and with none the name comes back alone. The
    // visit lets fmt format whichever type the value holds.
    for (const EventParameter& each : parameters)
        std::visit([&](const auto& value) { name += fmt::format(" {}={}", each.name, value); }, each.value);
    return name;
}

class FakeAnalytics final : public Analytics {
public:
    void SetUserId(const std::string& id) override { userId = id; }

    void LogEvent(const std::string& name, const EventParameters& parameters) override
    {
        events.push_back(DescribeEvent(name, parameters));
    }

    std::string userId;
    std::vector<std::string> events;
};

class FakeAttribution final : public Attribution {
public:
    void Start(const Settings& given) override { settings = given; }

    void LogEvent(const std::string& name, const EventParameters& arguments) override
    {
        events.push_back(DescribeEvent(name, arguments));
    }

    void ReportAdRevenue(const AdRevenue& ad) override
    {
        // Revenue goes into the same list as the events, so their order relative to each other can
        // be checked.
        events.push_back(fmt::format("revenue {} {} {} {} {} {}", ad.adPlatform, ad.currency, ad.revenue,
                                     ad.networkName, ad.adType, ad.adUnitId));
    }

    /// Nothing until it is started.
    std::optional<Settings> settings;
    std::vector<std::string> events;
};

class FakePushMessages final : public PushMessages {
public:
    void RequestInstallationToken(Handler<const std::optional<std::string>&> onAnswer) override
    {
        // Answers before the call returns. A test that wants the answer to hold no token resets
        // the field first.
        onAnswer(installationToken);
    }

    void Subscribe(Handler<const std::string&> onToken, Handler<const std::string&> onMessage) override
    {
        // Nothing is delivered on subscribing, and a second subscription replaces the handlers of
        // the first.
        deliverToken = std::move(onToken);
        deliverMessage = std::move(onMessage);
    }

    std::optional<std::string> installationToken = "installation-token";
    Handler<const std::string&> deliverToken;
    Handler<const std::string&> deliverMessage;
};

class FakeHaptics final : public Haptics {
public:
    std::vector<Haptic> played;

private:
    void Perform(Haptic kind) override { played.push_back(kind); }
};

} // namespace zelkor
