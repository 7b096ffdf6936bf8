/*
 * Maps the JSON names of the three members that API answers share onto their fields.
 */
#include "core/net/BaseResponse.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<BaseResponse> BaseResponse::kFormatter = {
    {"status", &BaseResponse::status},
    {"version", &BaseResponse::version},
    {"timestamp", &BaseResponse::timestamp},
};

} // namespace zelkor
