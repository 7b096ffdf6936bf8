#pragma once

#include <cstdint>

#include "core/json/Record.h"

namespace zelkor {

/// What every answer of an API server carries. A derived record's table lists these three members last.
struct BaseResponse {
    static constexpr int kSuccess = 200;

    bool IsSuccess() const { return status == kSuccess; }

    int status = 0;
    NullableText version;
    /// The server's clock, in milliseconds since 1970 UTC.
    std::int64_t timestamp = 0;

    static const RecordFormatter<BaseResponse> kFormatter;
};

} // namespace zelkor
