/*
 * Holds the loops that write and read any record through its member table. Each row's function
 * pointers restore the erased types, so nothing here knows the record's type.
 */
#include "core/json/RecordFormatter.h"

#include <algorithm>

namespace zelkor {

void MemberTable::Serialize(JsonWriter& writer, const void* record) const
{
    writer.BeginObject();
    for (const Member& member : members) {
        writer.WriteRawKey(member.name);
        member.serialize(writer, record, member.pointer);
    }
    writer.EndObject();
}

void MemberTable::Deserialize(JsonReader& reader, void* record) const
{
    reader.BeginObject();
    // Keys nearly always come in the table's order, so the one after the last is tried first.
    auto expected = members.begin();
    while (const auto key = reader.NextRawKey()) {
        const bool isExpected = expected != members.end() && expected->name == *key;
        // An unexpected key costs a search from the start, after which `expected` resumes behind
        // the row found.
        const auto member = isExpected ? expected : std::ranges::find(members, *key, &Member::name);
        if (member == members.end()) {
            // The value must still be consumed before the reader can move to the next key.
            reader.Skip();
            continue;
        }
        member->deserialize(reader, record, member->pointer);
        expected = member + 1;
    }
}

void MemberTable::Add(const Member& member)
{
    members.push_back(member);
}

} // namespace zelkor
