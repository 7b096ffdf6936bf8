#pragma once

#include <filesystem>
#include <string_view>

#include "engine/services/Analytics.h"

namespace zelkor {

/// A file of events, one JSON object a line. A full file is renamed to end in ".1", over the one before, so the two
/// never take more than twice the limit. An event that cannot be written is lost, and so is one whose file is a link or
/// anything else but a file of its own, since what it leads to is not the journal's. Only its owner may read it. A
/// journal that cannot be opened or written, on a full disk say, says why in the log once, and once more when an event
/// is written again.
class EventJournal {
public:
    static constexpr std::uintmax_t kDefaultLimit = 256 * 1024;

    explicit EventJournal(std::filesystem::path file, std::uintmax_t limit = kDefaultLimit)
        : file(std::move(file)), limit(limit)
    {
    }

    void Write(const std::string& name, const EventParameters& parameters) const;

private:
    /// The journal opened for appending, with room for the bytes, or -1. It follows no link and may be new.
    int OpenWithRoom(std::size_t bytes) const;
    int Open() const;
    /// Adds the whole line or, leaving the journal as it was, nothing.
    bool Append(int journal, std::string_view line) const;
    /// -1, for a journal that cannot be opened or written.
    int Refuse(std::string_view reason) const;

    std::filesystem::path file;
    /// In bytes.
    std::uintmax_t limit;
    mutable bool isFailing = false;
};

} // namespace zelkor
