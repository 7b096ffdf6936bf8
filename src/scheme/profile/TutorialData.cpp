/*
 * Ties the four keys of the saved tutorial state to their fields; `sideTips` is stored as one
 * integer of bits.
 */
#include "scheme/profile/TutorialData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

const RecordFormatter<TutorialData> TutorialData::kFormatter = {
    {"aborted", &TutorialData::aborted},
    {"completed", &TutorialData::completed},
    {"step", &TutorialData::step},
    {"sideTips", &TutorialData::sideTips},
};

} // namespace zelkor
