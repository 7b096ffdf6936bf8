#pragma once

#include "core/net/BaseResponse.h"
#include "scheme/level/LevelPackData.h"

namespace zelkor {

/// The level server's answer when the debug console asks for the test levels.
struct DownloadTestLevelsResponse : BaseResponse {
    Nullable<LevelPackData> data;

    static const RecordFormatter<DownloadTestLevelsResponse> kFormatter;
};

} // namespace zelkor
