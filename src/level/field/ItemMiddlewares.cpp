/*
 * Scatters items over a fresh board by writing an item name into randomly picked squares. Each
 * entry point settles a count, gathers a pool of squares whose content is in the configured lists,
 * and hands both to Mix. No view is touched, so the cells must be rendered afterwards.
 */
#include "level/field/ItemMiddlewares.h"

#include "app/Cfg.h"
#include "core/utils/ListExtensions.h"
#include "engine/base/Log.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/tray/LevelBlocks.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/StarfallData.h"

namespace zelkor {
namespace {

using Cells = std::vector<FieldCell*>;

constexpr int kBucksOnLevel = 5;

void AddBlocksToPool(const Cells& cells, const std::vector<std::string>& filter, Cells& pool)
{
    for (FieldCell* cell : cells) {
        // GetCellValue prefers the item, so a square that got a key is matched as "k" and no
        // longer by its colour.
        if (ListExtensions::Contains(filter, cell->GetCellValue()))
            pool.push_back(cell);
    }
}

/// The plain squares, and the gems too when those are fewer than `count`.
Cells MakePool(const Cells& cells, int count)
{
    Cells pool;
    AddBlocksToPool(cells, Cfg::colors, pool);
    if (std::ssize(pool) < count)
        AddBlocksToPool(cells, Cfg::gems, pool);
    return pool;
}

void Mix(Cells pool, int count, std::string_view item, std::string_view itemsName)
{
    Log::Message("Mix {} {} to pool[{}]", count, itemsName, pool.size());
    for (; count > 0; --count) {
        // A picked square leaves the pool, so it gets one item at most. What is left over goes to
        // the tray.
        if (pool.empty())
            LevelPanel::instance->blocks->itemMixins.emplace_back(item);
        else
            ListExtensions::RemoveAndGetRandom(pool)->item = item;
    }
}

int CountOnLevel(const NullableList<int>& counts, int levelIndex)
{
    // The counts repeat over the levels: with 3 entries, level index 7 reads entry 1.
    return counts.IsNullOrEmpty() ? 0 : ListExtensions::AtBounds(*counts, levelIndex % int(counts->size()));
}

} // namespace

void AvatarsMiddleware::MixKeys(const Cells& cells, int levelIndex)
{
    const int count = CountOnLevel(Cfg::avatars->keysOnLevel, levelIndex);
    Mix(MakePool(cells, count), count, FieldCell::kKey, "keys");
}

void StarsMiddleware::MixStars(const Cells& cells, int levelIndex)
{
    const int count = CountOnLevel(Cfg::starfall->starsOnLevel, levelIndex);
    Mix(MakePool(cells, count), count, FieldCell::kStar, "stars");
}

void BonusLevelMiddleware::MixBucks(const Cells& cells, int /*levelIndex*/)
{
    Cells pool = MakePool(cells, kBucksOnLevel);
    if (std::ssize(pool) < kBucksOnLevel)
        AddBlocksToPool(cells, Cfg::numbers, pool);
    // Capped at the pool's size, so no bucks are left over for the tray.
    Mix(pool, std::min(int(pool.size()), kBucksOnLevel), FieldCell::kBucks, "bucks");
}

} // namespace zelkor
