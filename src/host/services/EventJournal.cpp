#include "host/services/EventJournal.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/json/IsoDate.h"
#include "core/json/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace zelkor {
namespace {

struct ValueWriter {
    void operator()(const std::string& text) const { writer.WriteString(text); }
    void operator()(std::int64_t number) const { writer.WriteInt(number); }
    void operator()(double number) const { std::isfinite(number) ? writer.WriteDouble(number) : writer.WriteNull(); }

    JsonWriter& writer;
};

std::string FormatLine(const std::string& name, const EventParameters& parameters)
{
    JsonWriter writer;
    writer.BeginObject();
    writer.WriteKey("time");
    writer.WriteString(FormatIsoDate(Clock::UtcNow()));
    writer.WriteKey("event");
    writer.WriteString(name);
    writer.WriteKey("parameters");
    writer.BeginObject();
    for (const EventParameter& each : parameters) {
        writer.WriteKey(each.name);
        std::visit(ValueWriter{writer}, each.value);
    }
    writer.EndObject();
    writer.EndObject();
    return writer.TakeText() + '\n';
}

} // namespace

void EventJournal::Write(const std::string& name, const EventParameters& parameters) const
{
    const std::string line = FormatLine(name, parameters);
    const int journal = OpenWithRoom(line.size());
    if (journal < 0)
        return;
    const bool isWritten = Append(journal, line);
    close(journal);
    if (isWritten && std::exchange(isFailing, false))
        Log::Message("Events are kept in {} again", file.c_str());
}

bool EventJournal::Append(int journal, std::string_view line) const
{
    const off_t end = lseek(journal, 0, SEEK_END);
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(journal, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const std::string reason = written < 0 ? std::strerror(errno) : "no byte is taken";
            // A line cut short would run into the next one that is written.
            if (end >= 0)
                std::ignore = ftruncate(journal, end);
            Refuse(reason);
            return false;
        }
        rest.remove_prefix(std::size_t(written));
    }
    return true;
}

int EventJournal::OpenWithRoom(std::size_t bytes) const
{
    const int journal = Open();
    struct stat facts {};
    if (journal < 0 || fstat(journal, &facts) != 0 || std::uintmax_t(facts.st_size) + bytes <= limit)
        return journal;

    // The rename moves the name itself, so a link planted as the older journal is replaced rather than followed.
    close(journal);
    std::error_code failure;
    std::filesystem::rename(file, file.native() + ".1", failure);
    const int fresh = Open();
    if (failure && fresh >= 0 && ftruncate(fresh, 0) != 0) {
        close(fresh);
        return -1;
    }
    return fresh;
}

int EventJournal::Open() const
{
    // A pipe planted under the name must not hold the game until something reads from it. The first event names the
    // device, so the journal is as private as the device's id.
    const int journal =
        open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (journal < 0)
        return Refuse(errno == ELOOP ? "it is a link" : std::strerror(errno));
    // Only a file is the game's to fill, and not one that has a name elsewhere too.
    struct stat facts {};
    const bool isFile = fstat(journal, &facts) == 0 && S_ISREG(facts.st_mode);
    if (!isFile || facts.st_nlink != 1) {
        close(journal);
        return Refuse(isFile ? "it has another name too" : "it is not a file of its own");
    }
    // One written by an earlier version was open to all. Should it not be ours to change, it is still ours to fill.
    if ((facts.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        fchmod(journal, facts.st_mode & S_IRWXU);
    return journal;
}

int EventJournal::Refuse(std::string_view reason) const
{
    // Once rather than at every event, which would bury the rest of the log.
    if (!std::exchange(isFailing, true))
        Log::Warning("Events are not kept in {}: {}", file.c_str(), reason);
    return -1;
}

} // namespace zelkor
