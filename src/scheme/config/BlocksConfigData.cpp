/*
 * Pairs the document's keys with the members of a shape and of the catalogue, whose "blocks" map
 * holds one shape record per name.
 */
#include "scheme/config/BlocksConfigData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<BlockConfigData> BlockConfigData::kFormatter = {
    {"rotate", &BlockConfigData::rotate},
    {"weight", &BlockConfigData::weight},
    {"cells", &BlockConfigData::cells},
};

// There is no "version" key here, because the struct does not derive from VersionedConfig.
const RecordFormatter<BlocksConfigData> BlocksConfigData::kFormatter = {
    {"blocks", &BlocksConfigData::blocks},
};

} // namespace zelkor
