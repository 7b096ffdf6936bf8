#include "host/services/EventJournal.h"

#include <cmath>
#include <fstream>

#include "core/json/IsoDate.h"
#include "core/json/JsonWriter.h"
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
    MakeRoom(line.size());
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

void EventJournal::MakeRoom(std::size_t bytes) const
{
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure || size + bytes <= limit)
        return;

    std::filesystem::rename(file, file.native() + ".1", failure);
    if (failure)
        std::filesystem::resize_file(file, 0, failure);
}

} // namespace zelkor
