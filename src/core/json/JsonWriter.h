#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelkor {

/// Builds one JSON text in UTF-8, placing the commas itself. The caller keeps the brackets balanced and gives each
/// value of an object its key.
class JsonWriter {
public:
    /// Indented is for people: two spaces a level, one member or element a line.
    enum class Style { Compact, Indented };

    explicit JsonWriter(Style style = Style::Compact) : style(style) {}

    void WriteNull();
    void WriteBool(bool value);
    void WriteInt(std::int64_t value);

    /// The fewest digits that read back to the same value. JSON has no form for what is not finite: that is an error.
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);

    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }

    void WriteKey(std::string_view key);
    /// For a key that is known to need no escapes.
    void WriteRawKey(std::string_view key);

    /// Ends the writer's use.
    std::string TakeText() { return std::move(text); }

private:
    enum class Place { BeforeValue, AfterOpening, AfterValue };

    void BeginValue();
    void EndKey();
    void Open(char bracket);
    void Close(char bracket);
    void BreakLine();

    std::string text;
    Style style;
    Place place = Place::BeforeValue;
    std::size_t depth = 0;
};

} // namespace zelkor
