/*
 * Lays sprites out on pages and writes each page as a PNG, with a text index of where the sprites
 * landed. PackAtlas sorts them tallest first, Arrange assigns them to pages, and WritePage pastes
 * the pixels and writes the index lines of one page. Placements point into the sorted vector, so
 * it must stay unchanged until the last page is written. A page with margin 0 belongs to a single
 * sprite, and that margin is how Arrange knows to add nothing more to it.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace zelkor {
namespace {

constexpr int kPageSide = 2048;
/// One pixel of the smallest mipmap level. With margins and a grid of this size, no level mixes two sprites.
constexpr int kMargin = 8;
/// Anything larger gets a page of its own, and so takes memory only while it is shown.
constexpr int kLargestSharedArea = 600 * 600;

// Rounds up to the grid and adds a margin at both ends, so that cells begin and end on multiples
// of kMargin. A side of 100 becomes 104 + 16 = 120.
int CellSide(int side)
{
    return (side + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

bool StandsAlone(const BakedSprite& sprite)
{
    // A long, thin sprite can pass the area test and still not fit: 2040 by 100 is only 204000
    // pixels, but its cell is 2056 wide. Catching it here means that TryAdd cannot fail on a fresh
    // page.
    const Raster& raster = sprite.raster;
    return sprite.drawing.isTile || raster.width * raster.height > kLargestSharedArea ||
           CellSide(std::max(raster.width, raster.height)) > kPageSide;
}

struct Placement {
    const BakedSprite* sprite;
    int left;
    int top;
};

struct Shelf {
    int top;
    int filled = 0;
};

/// Rows of sprites. They must come tallest first, so that any row is tall enough for the next one.
struct Page {
    static Page Alone(const BakedSprite& sprite)
    {
        return {.width = sprite.raster.width, .height = sprite.raster.height, .placements = {{&sprite, 0, 0}}};
    }

    // Uses the first shelf with enough width left, or opens a new one below the others. The height
    // of a shelf is not checked, which is why the sort order matters. On false the page is
    // unchanged.
    bool TryAdd(const BakedSprite& sprite)
    {
        const int cellWidth = CellSide(sprite.raster.width);
        const int cellHeight = CellSide(sprite.raster.height);
        auto shelf = std::ranges::find_if(shelves, [&](Shelf row) { return row.filled + cellWidth <= kPageSide; });
        if (shelf == shelves.end()) {
            if (height + cellHeight > kPageSide)
                return false;
            // The shelf starts at the old page height, so this comes before height grows. The
            // iterator is taken from insert because the vector may reallocate.
            shelf = shelves.insert(shelf, {.top = height});
            height += cellHeight;
        }
        placements.push_back({&sprite, shelf->filled + kMargin, shelf->top + kMargin});
        shelf->filled += cellWidth;
        width = std::max(width, shelf->filled);
        return true;
    }

    int width = 0;
    int height = 0;
    int margin = 0;
    std::vector<Placement> placements;
    std::vector<Shelf> shelves;
};

std::vector<Page> Arrange(const std::vector<BakedSprite>& tallestFirst)
{
    std::vector<Page> pages;
    // The predicate does the placing: none_of stops at the first page that takes the sprite, so it
    // lands once, and gaps on earlier pages still get filled.
    for (const BakedSprite& sprite : tallestFirst) {
        if (StandsAlone(sprite))
            pages.push_back(Page::Alone(sprite));
        else if (std::ranges::none_of(pages, [&](Page& page) { return page.margin > 0 && page.TryAdd(sprite); }))
            pages.emplace_back(Page{.margin = kMargin}).TryAdd(sprite);
    }
    return pages;
}

void WritePage(const Page& page, const std::filesystem::path& file, std::ostream& index)
{
    // Arrange makes no empty page, so there is a first sprite, and as a tile stands alone, its
    // flag holds for the whole page.
    index << "page " << file.filename().string() << ' ' << page.width << ' ' << page.height << ' '
          << page.placements.front().sprite->drawing.isTile << '\n';

    Raster pixels(page.width, page.height);
    for (const auto& [sprite, left, top] : page.placements) {
        pixels.Paste(sprite->raster, left, top, page.margin);
        index << "sprite " << sprite->path << ' ' << left << ' ' << top << ' ' << sprite->raster.width << ' '
              << sprite->raster.height << ' ' << sprite->drawing.width << ' ' << sprite->drawing.height;
        for (const float border : sprite->drawing.slice)
            index << ' ' << border;
        index << '\n';
    }
    pixels.WritePng(file);
}

} // namespace

void PackAtlas(std::vector<BakedSprite> sprites, const std::filesystem::path& folder)
{
    std::ranges::stable_sort(sprites, std::greater(), [](const BakedSprite& sprite) { return sprite.raster.height; });

    std::ofstream index(folder / "index.txt");
    int number = 0;
    for (const Page& page : Arrange(sprites))
        WritePage(page, folder / (std::to_string(number++) + ".png"), index);
    // A stream that failed to open or to write stays failed, so this one test covers all the
    // writes before it.
    if (!index.flush())
        throw std::runtime_error("The index in " + folder.string() + " cannot be written");
}

} // namespace zelkor
