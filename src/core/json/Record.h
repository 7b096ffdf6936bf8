#pragma once

#include "core/values/Nullable.h"
#include "core/values/OrderedMap.h"

namespace zelkor {

/// All that the header of a record needs. A record is a plain struct whose initialisers are its defaults, and which
/// declares a table of its members:
///
///     struct GoalData {
///         NullableText name;
///         int required = 0;
///
///         static const RecordFormatter<GoalData> kFormatter;
///     };
///
/// Its .cpp fills the table in (see RecordFormatter.h), and JsonUtils reads and writes it.
template <class Record>
class RecordFormatter;

} // namespace zelkor
