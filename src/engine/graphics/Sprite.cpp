/*
 * Loads sprite descriptions from the text indexes beside the atlas pages, one group at a time,
 * when a sprite of that group is first looked up. Find works out the group from the path,
 * ReadGroup fills the shared tables once, and the lookup then goes to the map. Pages are kept here
 * for the whole run.
 */
#include "engine/graphics/Sprite.h"

#include <map>
#include <set>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/graphics/Atlases.h"
#include "engine/graphics/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace zelkor {
namespace {

// Find hands out pointers into this map. Its nodes do not move when others are added, so entries
// must never be erased.
std::map<std::string, Sprite, std::less<>> sprites;
std::set<std::string, std::less<>> readGroups;
std::vector<std::shared_ptr<Texture>> pages;

/// The bake packs together the sprites whose paths share their first two folders.
std::string_view GroupOf(std::string_view path)
{
    // "UI/Storage/Icons/bucks" gives "UI/Storage", and "UI/bucks" gives "UI". Without any slash
    // the second search starts at 0 and the whole path is the group.
    const size_t first = path.find('/');
    const size_t second = path.find('/', first + 1);
    return path.substr(0, second == std::string_view::npos ? first : second);
}

std::shared_ptr<Texture> ReadPage(std::istream& index, const std::string& folder)
{
    std::string file;
    int width = 0;
    int height = 0;
    bool repeats = false;
    index >> file >> width >> height >> repeats;
    return Texture::FromResource(folder + file, width, height, repeats);
}

Sprite ReadSprite(std::istream& index, const std::shared_ptr<Texture>& page)
{
    Sprite sprite{.texture = page};
    Vec2 corner{};
    Vec2 pixels{};
    index >> sprite.path >> corner.x >> corner.y >> pixels.x >> pixels.y >> sprite.size.x >> sprite.size.y;
    // The index lists the borders as left, top, right, bottom.
    index >> sprite.borderBottomLeft.x >> sprite.borderTopRight.y >> sprite.borderTopRight.x >>
        sprite.borderBottomLeft.y;

    const Vec2 pageSize(page->Width(), page->Height());
    // The index counts pixels down from the page's top, so the bottom edge has the larger v: a
    // 30x40 sprite at (10, 20) on a 100x100 page runs from (0.1, 0.6) to (0.4, 0.2).
    sprite.uvBottomLeft = Vec2(corner.x, corner.y + pixels.y) / pageSize;
    sprite.uvTopRight = Vec2(corner.x + pixels.x, corner.y) / pageSize;
    return sprite;
}

void ReadGroup(std::string_view group)
{
    if (readGroups.contains(group) || !files::StaysInside(group))
        return;
    // Noted before reading, so a group without an index is not looked for again at every Find.
    readGroups.emplace(group);

    const std::string folder = fmt::format("Atlases/{}/", group);
    std::istringstream index(Resources::ReadFile(folder + "index.txt").value_or(""));
    std::shared_ptr<Texture> page;
    for (std::string kind; index >> kind;) {
        if (kind == "page") {
            page = pages.emplace_back(ReadPage(index, folder));
        } else if (page) {
            const Sprite sprite = ReadSprite(index, page);
            sprites.emplace(sprite.path, sprite);
        }
    }
}

} // namespace

std::vector<std::shared_ptr<Texture>> AllAtlasPages()
{
    const auto root = Resources::Locate("Atlases");
    // Taking the error code makes a folder that cannot be opened an empty walk instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
        if (entry.path().filename() == "index.txt")
            ReadGroup(entry.path().parent_path().lexically_relative(root).native());
    }
    return pages;
}

const Sprite* Sprite::Find(std::string_view path)
{
    ReadGroup(GroupOf(path));
    const auto found = sprites.find(path);
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite& Sprite::Get(std::string_view path)
{
    const Sprite* sprite = Find(path);
    if (!sprite)
        throw Error("Resource {} not found!", path);
    return *sprite;
}

} // namespace zelkor
