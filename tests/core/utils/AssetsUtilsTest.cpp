/*
 * Checks that a found asset is remembered while a missing one is looked up anew, and that a path
 * of the wrong type or form yields nothing, using a small counting type for the first and the
 * sprite Samples/Tile for the second.
 */
#include "core/utils/AssetsUtils.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using AssetsUtilsTest = GameTest;

struct Counted {
    static const Counted* Find(std::string_view path)
    {
        static const Counted only;
        ++lookUps;
        return path == "there" ? &only : nullptr;
    }

    static inline int lookUps = 0;
};

TEST_F(AssetsUtilsTest, RemembersOnlyWhatItFound)
{
    // The cache lasts the whole run, so an earlier run of this test may have filled it already.
    ASSERT_TRUE(AssetsUtils::TryGetAsset<Counted>("there"));
    // Cleared after the first look-up, so the count covers the loop alone: "there" now comes from
    // the cache, and the two asks for "missing" each reach Find, which makes 2.
    Counted::lookUps = 0;
    for (const char* path : {"there", "there", "missing", "missing"})
        EXPECT_EQ(AssetsUtils::TryGetAsset<Counted>(path) != nullptr, path == std::string_view("there")) << path;
    EXPECT_EQ(Counted::lookUps, 2);
}

TEST_F(AssetsUtilsTest, APathOfAnotherTypeOrOutsideTheBuildIsMissing)
{
    EXPECT_EQ(AssetsUtils::GetAsset<Sprite>("Samples/Tile").size, Vec2(64, 64));
    EXPECT_THROW(AssetsUtils::GetAsset<Template>("Samples/Tile"), Error);
    EXPECT_TRUE(host.HasLogged("Resource Samples/Tile not found!"));
    for (const char* path : {"", "Samples", "../Samples/Tile", "/Samples/Tile"})
        EXPECT_FALSE(AssetsUtils::TryGetAsset<Sprite>(path)) << path;
}

} // namespace
} // namespace zelkor
