#pragma once

#include "core/json/Record.h"

namespace zelkor {

/// The base of every document that has both a remote and a build copy. The remote copy is used only when its version
/// is the greater. A derived record's table lists `version` last.
struct VersionedConfig {
    int version = 0;

    static const RecordFormatter<VersionedConfig> kFormatter;
};

} // namespace zelkor
