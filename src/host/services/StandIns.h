#pragma once

#include "engine/io/Disk.h"
#include "engine/services/Attribution.h"
#include "engine/services/Haptics.h"
#include "engine/services/PushMessages.h"
#include "engine/services/StoreReview.h"
#include "host/services/EventJournal.h"

/// What takes the place of a phone's small services on the desktop. None of them sends anything off the machine. Each
/// needs the Device, for its data folder.
namespace zelkor {

/// Writes analytics.jsonl.
class JournalAnalytics final : public Analytics {
public:
    JournalAnalytics();

    void SetUserId(const std::string& id) override { journal.Write("user", {{"id", id}}); }
    void LogEvent(const std::string& name, const EventParameters& parameters) override
    {
        journal.Write(name, parameters);
    }

private:
    EventJournal journal;
};

/// Writes attribution.jsonl, and has no use for the keys.
class JournalAttribution final : public Attribution {
public:
    JournalAttribution();

    void Start(const Settings&) override {}
    void LogEvent(const std::string& name, const EventParameters& arguments) override
    {
        journal.Write(name, arguments);
    }
    void ReportAdRevenue(const AdRevenue& ad) override;

private:
    EventJournal journal;
};

/// No message ever comes. The token is random, and the same for as long as the data folder lasts.
class LocalPushMessages final : public PushMessages {
public:
    /// A kept token that cannot be read is an error, rather than replaced by another.
    explicit LocalPushMessages(Disk& disk = Disk::Real());

    void RequestInstallationToken(Handler<const std::optional<std::string>&> onAnswer) override { onAnswer(token); }
    void Subscribe(Handler<const std::string&>, Handler<const std::string&>) override {}

private:
    std::optional<std::string> token;
};

class NoStoreReview final : public StoreReview {
public:
    void Request(Handler<ReviewError, const std::string&> onAnswer) override { onAnswer(ReviewError::Unavailable, {}); }
    void Launch(const std::string&, Handler<ReviewError> onEnded) override { onEnded(ReviewError::Unavailable); }
};

class NoHaptics final : public Haptics {
    void Perform(Haptic) override {}
};

} // namespace zelkor
