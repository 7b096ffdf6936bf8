#pragma once

#include "core/json/Record.h"

namespace zelkor {

struct StatsSchemeField {
    NullableText type;
    NullableList<std::string> accept;
    bool optional = false;

    static const RecordFormatter<StatsSchemeField> kFormatter;
};

struct StatsSchemeEvent {
    NullableList<std::string> tags;
    NullableMap<StatsSchemeField> fields;

    static const RecordFormatter<StatsSchemeEvent> kFormatter;
};

/// Describes the statistics records, in "Configs/statScheme". The game reads only the keys of `defaultFields`: the
/// fields that all records share.
struct StatsSchemeData {
    NullableMap<StatsSchemeField> defaultFields;
    NullableMap<StatsSchemeEvent> events;

    static const RecordFormatter<StatsSchemeData> kFormatter;
};

} // namespace zelkor
