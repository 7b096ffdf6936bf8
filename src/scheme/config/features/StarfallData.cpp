/*
 * Pairs keys with members for the star event's document and its prizes, and reduces a prize
 * record, which has one count per item, to the single item that it gives.
 */
#include "scheme/config/features/StarfallData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<StarfallPrizeData> StarfallPrizeData::kFormatter = {
    {"stars", &StarfallPrizeData::stars},         {"bucks", &StarfallPrizeData::bucks},
    {"lightning", &StarfallPrizeData::lightning}, {"warehouse", &StarfallPrizeData::warehouse},
    {"lifes", &StarfallPrizeData::lifes},         {"rotator", &StarfallPrizeData::rotator},
};

// With the default starsOnLevel of {4, 3, 2}, the level number 31 gives 31 % 3 = 1 and so 3 stars.
const RecordFormatter<StarfallData> StarfallData::kFormatter = {
    {"minLevel", &StarfallData::minLevel},         {"levelReserve", &StarfallData::levelReserve},
    {"starsOnLevel", &StarfallData::starsOnLevel}, {"prizes", &StarfallData::prizes},
    {"version", &StarfallData::version},
};

std::pair<std::string, int> StarfallPrizeData::GetPrize() const
{
    // The order here decides which item wins when several counts are set, and it differs from the
    // order of the fields: "rotator" comes before "lifes".
    const std::pair<std::string_view, int> byPrecedence[] = {
        {"bucks", bucks}, {"lightning", lightning}, {"warehouse", warehouse}, {"rotator", rotator}, {"lifes", lifes},
    };
    // With lightning 2 and lifes 1, bucks at 0 is passed over and the result is "lightning" and 2;
    // the 1 for lifes is ignored.
    for (const auto& [item, count] : byPrecedence) {
        if (count > 0)
            return {std::string(item), count};
    }
    return {};
}

} // namespace zelkor
