#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/json/Record.h"

namespace zelkor {

struct DateTime;

/// The JSON form of one type. Deserialize is handed a newly made value to fill in.
///
/// Numbers, booleans, texts, dates, lists, maps and Nullable have theirs here. A type of the game gets one by being
///  - a record, with a `kFormatter` (Record.h);
///  - a text of its own, with `ToString() const` and a static `FromString(text)`;
///  - an enumeration counted from 0, with `std::span<const std::string_view> JsonNames(TheEnum)` declared beside it.
/// Anything else specialises this template.
template <class T>
struct JsonFormatter;

/// A type that one call of the writer and one of the reader handle.
template <class T, auto write, auto read>
struct TokenFormatter {
    static void Serialize(JsonWriter& writer, T value) { (writer.*write)(value); }
    static void Deserialize(JsonReader& reader, T& value) { value = (reader.*read)(); }
};

template <>
struct JsonFormatter<bool> : TokenFormatter<bool, &JsonWriter::WriteBool, &JsonReader::ReadBool> {
};
template <>
struct JsonFormatter<int> : TokenFormatter<int, &JsonWriter::WriteInt, &JsonReader::ReadInt> {
};
template <>
struct JsonFormatter<std::uint32_t> : TokenFormatter<std::uint32_t, &JsonWriter::WriteInt, &JsonReader::ReadUnsigned> {
};
template <>
struct JsonFormatter<std::int64_t> : TokenFormatter<std::int64_t, &JsonWriter::WriteInt, &JsonReader::ReadInt64> {
};
template <>
struct JsonFormatter<float> : TokenFormatter<float, &JsonWriter::WriteFloat, &JsonReader::ReadFloat> {
};

/// Null reads as the empty text. Where the two must stay apart, the type is NullableText.
template <>
struct JsonFormatter<std::string> {
    static void Serialize(JsonWriter& writer, const std::string& value);
    static void Deserialize(JsonReader& reader, std::string& value);
};

/// ISO 8601, ending in "Z", in the local offset or in nothing, by the time's kind.
template <>
struct JsonFormatter<DateTime> {
    static void Serialize(JsonWriter& writer, const DateTime& value);
    static void Deserialize(JsonReader& reader, DateTime& value);
};

template <class T>
struct JsonFormatter<Nullable<T>> {
    static void Serialize(JsonWriter& writer, const Nullable<T>& value)
    {
        if (value)
            JsonFormatter<T>::Serialize(writer, *value);
        else
            writer.WriteNull();
    }

    static void Deserialize(JsonReader& reader, Nullable<T>& value)
    {
        if (!reader.TryReadNull())
            JsonFormatter<T>::Deserialize(reader, value.OrCreate());
    }
};

template <class Element>
struct JsonFormatter<std::vector<Element>> {
    static void Serialize(JsonWriter& writer, const std::vector<Element>& list)
    {
        writer.BeginArray();
        for (const Element& element : list)
            JsonFormatter<Element>::Serialize(writer, element);
        writer.EndArray();
    }

    static void Deserialize(JsonReader& reader, std::vector<Element>& list)
    {
        reader.BeginArray();
        while (reader.NextElement())
            JsonFormatter<Element>::Deserialize(reader, list.emplace_back());
    }
};

template <class Value>
struct JsonFormatter<TextMap<Value>> {
    static void Serialize(JsonWriter& writer, const TextMap<Value>& map)
    {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.WriteKey(key);
            JsonFormatter<Value>::Serialize(writer, value);
        }
        writer.EndObject();
    }

    static void Deserialize(JsonReader& reader, TextMap<Value>& map)
    {
        reader.BeginObject();
        while (const auto key = reader.NextKey()) {
            if (map.contains(*key))
                reader.Fail("the key \"" + *key + "\" occurs twice");
            JsonFormatter<Value>::Deserialize(reader, map[*key]);
        }
    }
};

/// Reads an integer, or one of `names` as its position.
int ReadEnumeration(JsonReader& reader, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
struct JsonFormatter<Enum> {
    static void Serialize(JsonWriter& writer, Enum value) { writer.WriteInt(static_cast<int>(value)); }

    static void Deserialize(JsonReader& reader, Enum& value)
    {
        value = static_cast<Enum>(ReadEnumeration(reader, JsonNames(Enum{})));
    }
};

template <class T>
concept HasTextForm = requires(const T& value, const std::string& text)
{
    {
        value.ToString()
        } -> std::convertible_to<std::string_view>;
    {
        T::FromString(text)
        } -> std::same_as<T>;
};

template <HasTextForm T>
struct JsonFormatter<T> {
    static void Serialize(JsonWriter& writer, const T& value) { writer.WriteString(value.ToString()); }
    static void Deserialize(JsonReader& reader, T& value) { value = T::FromString(reader.ReadString()); }
};

} // namespace zelkor
