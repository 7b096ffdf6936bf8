#pragma once

#include "core/net/BaseRequest.h"

namespace zelkor {

struct GeoInfo {
    NullableText country;

    static const RecordFormatter<GeoInfo> kFormatter;
};

struct GeoInfoResponse : BaseResponse {
    Nullable<GeoInfo> data;

    static const RecordFormatter<GeoInfoResponse> kFormatter;
};

/// Asks the server which country the player is calling from.
class GeoInfoRequest : public BaseRequest<GeoInfoResponse> {
public:
    std::string Url() const override { return "geo/country"; }
};

} // namespace zelkor
