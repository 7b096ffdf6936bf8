/*
 * Pairs keys with members for the puzzle document and for the records that the puzzle tab shows,
 * and forms the title id of a category. The document lists plain pictures; the tab's records wrap
 * those pictures with the player's progress and group them.
 */
#include "scheme/config/features/PuzzlesData.h"

#include "core/json/RecordFormatter.h"

namespace zelkor {

// "jigsawCount" is bound to a const method, not a field: its value follows from isSmall, 8 for a
// small picture and 18 otherwise.
const RecordFormatter<PuzzleItemData> PuzzleItemData::kFormatter = {
    {"jigsawCount", &PuzzleItemData::jigsawCount}, {"id", &PuzzleItemData::id},
    {"category", &PuzzleItemData::category},       {"name", &PuzzleItemData::name},
    {"isSmall", &PuzzleItemData::isSmall},
};

const RecordFormatter<MainPuzzleItemData> MainPuzzleItemData::kFormatter = {
    {"data", &MainPuzzleItemData::data},
    {"id", &MainPuzzleItemData::id},
    {"opened", &MainPuzzleItemData::opened},
};

// The end level is exclusive: four full pictures of 18 parts that start at level 10 take 72
// levels, 10 to 81, so endLevel is 82.
const RecordFormatter<PuzzleCategoryItem> PuzzleCategoryItem::kFormatter = {
    {"id", &PuzzleCategoryItem::id},
    {"index", &PuzzleCategoryItem::index},
    {"startLevel", &PuzzleCategoryItem::startLevel},
    {"endLevel", &PuzzleCategoryItem::endLevel},
    {"items", &PuzzleCategoryItem::items},
    {"isActive", &PuzzleCategoryItem::isActive},
    {"isLocked", &PuzzleCategoryItem::isLocked},
};

const RecordFormatter<PuzzleCategoryData> PuzzleCategoryData::kFormatter = {
    {"name", &PuzzleCategoryData::name},
};

const RecordFormatter<PuzzlesData> PuzzlesData::kFormatter = {
    {"remoteFolder", &PuzzlesData::remoteFolder},
    {"partRequirements", &PuzzlesData::partRequirements},
    {"smallRequirements", &PuzzlesData::smallRequirements},
    {"list", &PuzzlesData::list},
    {"version", &PuzzlesData::version},
};

std::string PuzzleCategoryItem::GetName() const
{
    // The id "cats" gives "#pc_cats"; a null id gives the bare prefix.
    return "#pc_" + id.OrEmpty();
}

} // namespace zelkor
