#pragma once

#include <filesystem>

#include "engine/services/Analytics.h"

namespace zelkor {

/// A file of events, one JSON object a line. A full file is renamed to end in ".1", over the one before, so the two
/// never take more than twice the limit. An event that cannot be written is lost in silence.
class EventJournal {
public:
    static constexpr std::uintmax_t kDefaultLimit = 256 * 1024;

    explicit EventJournal(std::filesystem::path file, std::uintmax_t limit = kDefaultLimit)
        : file(std::move(file)), limit(limit)
    {
    }

    void Write(const std::string& name, const EventParameters& parameters) const;

private:
    void MakeRoom(std::size_t bytes) const;

    std::filesystem::path file;
    /// In bytes.
    std::uintmax_t limit;
};

} // namespace zelkor
