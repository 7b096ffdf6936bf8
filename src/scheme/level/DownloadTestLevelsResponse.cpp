/*
 * Ties the JSON keys of the test levels' answer to its members; status, version and timestamp are
 * inherited from BaseResponse.
 */
#include "scheme/level/DownloadTestLevelsResponse.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<DownloadTestLevelsResponse> DownloadTestLevelsResponse::kFormatter = {
    {"data", &DownloadTestLevelsResponse::data},
    {"status", &DownloadTestLevelsResponse::status},
    {"version", &DownloadTestLevelsResponse::version},
    {"timestamp", &DownloadTestLevelsResponse::timestamp},
};

} // namespace zelkor
