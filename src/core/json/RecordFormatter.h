#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/JsonFormatter.h"

namespace zelkor {

/// The members of one record with their types erased, so that all records share one reading and one writing loop.
class MemberTable {
public:
    /// The bytes of a pointer to a field or to a member function.
    using Pointer = std::array<std::byte, 2 * sizeof(void*)>;

    struct Member {
        std::string_view name;
        Pointer pointer{};
        void (*serialize)(JsonWriter&, const void* record, const Pointer&) = nullptr;
        void (*deserialize)(JsonReader&, void* record, const Pointer&) = nullptr;
    };

    /// Writes every member, in the table's order.
    void Serialize(JsonWriter& writer, const void* record) const;

    /// Keys are matched byte for byte. Unknown ones are skipped, missing ones keep their default, and of two alike
    /// the later counts.
    void Deserialize(JsonReader& reader, void* record) const;

protected:
    void Add(const Member& member);

private:
    std::vector<Member> members;
};

/// The one table that drives both the reading and the writing of a record. It is defined in the record's .cpp, in the
/// order of the JSON text, and is ready once main() has begun:
///
///     const RecordFormatter<PuzzleItemData> PuzzleItemData::kFormatter = {
///         {"jigsawCount", &PuzzleItemData::jigsawCount},    a const function: written, but dropped when read
///         {"id", &PuzzleItemData::id},                      a field, the record's own or its base's
///     };
template <class Record>
class RecordFormatter : public MemberTable {
public:
    struct Row : Member {
        template <class T, class Owner>
        requires std::is_object_v<T> Row(std::string_view name, T Owner::*field)
            : Member{name, Pack<T Record::*>(field), &Write<T, T Record::*>, &ReadField<T>}
        {
        }

        template <class T>
        Row(std::string_view name, T (Record::*property)() const)
            : Member{name, Pack(property), &Write<T, decltype(property)>, &ReadAndDrop<T>}
        {
        }
    };

    RecordFormatter(std::initializer_list<Row> rows)
    {
        for (const Row& row : rows)
            Add(row);
    }

private:
    template <class Typed>
    static Pointer Pack(Typed typed)
    {
        static_assert(sizeof typed <= sizeof(Pointer));
        Pointer pointer{};
        std::memcpy(pointer.data(), &typed, sizeof typed);
        return pointer;
    }

    template <class Typed>
    static Typed Unpack(const Pointer& pointer)
    {
        Typed typed;
        std::memcpy(&typed, pointer.data(), sizeof typed);
        return typed;
    }

    template <class T, class Typed>
    static void Write(JsonWriter& writer, const void* erased, const Pointer& pointer)
    {
        const Record& record = *static_cast<const Record*>(erased);
        if constexpr (std::is_member_function_pointer_v<Typed>)
            JsonFormatter<T>::Serialize(writer, (record.*Unpack<Typed>(pointer))());
        else
            JsonFormatter<T>::Serialize(writer, record.*Unpack<Typed>(pointer));
    }

    template <class T>
    static void ReadField(JsonReader& reader, void* record, const Pointer& pointer)
    {
        T& field = static_cast<Record*>(record)->*Unpack<T Record::*>(pointer);
        field = T{};
        JsonFormatter<T>::Deserialize(reader, field);
    }

    template <class T>
    static void ReadAndDrop(JsonReader& reader, void*, const Pointer&)
    {
        T dropped{};
        JsonFormatter<T>::Deserialize(reader, dropped);
    }
};

/// A table inherited from a base record does not count.
template <class Record>
requires std::same_as<decltype(Record::kFormatter), const RecordFormatter<Record>>
struct JsonFormatter<Record> {
    static void Serialize(JsonWriter& writer, const Record& record) { Record::kFormatter.Serialize(writer, &record); }
    static void Deserialize(JsonReader& reader, Record& record) { Record::kFormatter.Deserialize(reader, &record); }
};

} // namespace zelkor
