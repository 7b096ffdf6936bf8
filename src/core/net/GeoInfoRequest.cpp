/*
 * Maps the country answer's JSON onto two records: the outer one nests the inner under "data" and
 * repeats the inherited members.
 */
#include "core/net/GeoInfoRequest.h"

namespace zelkor {

const RecordFormatter<GeoInfo> GeoInfo::kFormatter = {
    {"country", &GeoInfo::country},
};

const RecordFormatter<GeoInfoResponse> GeoInfoResponse::kFormatter = {
    {"data", &GeoInfoResponse::data},
    {"status", &GeoInfoResponse::status},
    {"version", &GeoInfoResponse::version},
    {"timestamp", &GeoInfoResponse::timestamp},
};

} // namespace zelkor
