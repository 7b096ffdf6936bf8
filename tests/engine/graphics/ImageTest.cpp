/*
 * Checks the geometry that images produce, and which bytes are accepted as a picture. The node has
 * its pivot in the corner and measures 200 by 200, so mesh positions read directly as distances
 * from its lower left. Sliced and fitted images are judged by their distinct coordinates, partly
 * filled ones by area and centre of mass, which do not depend on how the mesh is cut into
 * triangles. Other tests cover when a mesh is rebuilt and how a raw image is cropped.
 */
#include "engine/graphics/Image.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/graphics/RawImage.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

class ImageTest : public GameTest {
protected:
    Node& node = Scene::Root().AddChild().SetPivot({0, 0}).SetSize({200, 200});
};

// Collects the distinct positions along one axis, 0 for x and 1 for y. The set sorts them and
// merges corners that share a grid line, so a sliced image gives its four cuts in ascending order.
std::set<float> Coordinates(Graphic& graphic, int axis)
{
    std::set<float> values;
    for (const Vertex& vertex : graphic.GetMesh().vertices)
        values.insert(vertex.position[axis]);
    return values;
}

/// The area of a mesh and its centre of mass.
std::pair<float, Vec2> Weigh(const Mesh& mesh)
{
    const auto corners = mesh.Triangles();
    float total = 0;
    Vec2 moment{0, 0};
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec2 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
        // Half the determinant of two edges is the area of the triangle. The absolute value makes
        // the winding irrelevant.
        const float area = std::abs(Affine{b - a, c - a}.Determinant()) / 2;
        total += area;
        moment += (a + b + c) / 3.0f * area;
    }
    // Divides by the area, so a mesh without triangles must not be weighed.
    return {total, moment / total};
}

TEST_F(ImageTest, BordersKeepTheirSizeUntilTheyNoLongerFit)
{
    auto& image = node.Add<Image>("Samples/Slices");
    EXPECT_THAT(Coordinates(image, 0), ElementsAre(0, 40, 160, 200));
    EXPECT_THAT(Coordinates(image, 1), ElementsAre(0, 50, 164, 200));

    // The lower and upper borders need 50 + 36 = 86, twice the height of 43, so all borders shrink
    // by half, the side ones too. The two inner cuts then meet at 25, which is why only three
    // values remain.
    node.SetHeight(43);
    EXPECT_THAT(Coordinates(image, 0), ElementsAre(0, 20, 180, 200));
    EXPECT_THAT(Coordinates(image, 1), ElementsAre(0, 25, 43));

    image.SetNativeSize();
    EXPECT_EQ(node.Size(), Vec2(100, 100));
}

TEST_F(ImageTest, KeepsTheAspectOfItsSprite)
{
    auto& image = node.SetHeight(100).Add<Image>("Samples/Tile").SetKeepAspect(true);
    // The sprite is square, so in a node of 200 by 100 it becomes 100 wide and is centred, with 50
    // left free on each side.
    EXPECT_THAT(Coordinates(image, 0), ElementsAre(50, 150));
}

TEST_F(ImageTest, FillsFromEachSideAndAround)
{
    // Each case gives the fill, its amount and the expected centre of mass. Turning fills start at
    // the top: a clockwise quarter is the upper right one, around (150, 150). Three quarters leave
    // out the upper left, and the mean of the other three centres is (116.7, 83.3).
    const std::tuple<Fill, float, Vec2> cases[] = {
        {Fill::FromLeft, 0.25f, {25, 100}},      {Fill::FromRight, 0.25f, {175, 100}},
        {Fill::FromBottom, 0.5f, {100, 50}},     {Fill::FromTop, 0.5f, {100, 150}},
        {Fill::Clockwise, 0.25f, {150, 150}},    {Fill::Anticlockwise, 0.5f, {50, 100}},
        {Fill::Clockwise, 0.75f, {116.7, 83.3}},
    };
    auto& image = node.Add<Image>("Samples/Slices");
    for (const auto& [fill, amount, expectedCenter] : cases) {
        const auto [area, center] = Weigh(image.SetFill(fill).SetFillAmount(amount).GetMesh());
        EXPECT_NEAR(area, 200 * 200 * amount, 1) << int(fill);
        EXPECT_LT(glm::distance(center, expectedCenter), 0.1f) << int(fill);
    }
    EXPECT_TRUE(image.SetFillAmount(-1).GetMesh().indices.empty());
}

TEST_F(ImageTest, ModifiersRunOnlyWhenTheMeshChanges)
{
    struct Counter : MeshModifier {
        void ModifyMesh(Mesh&) override { ++runs; }
        int runs = 0;
    };
    auto& image = node.Add<Image>();
    // Builds the mesh before the modifier exists, so the later run also proves that adding a
    // modifier makes the mesh stale. Moving, scaling and fading then leave the count at one, while
    // a new colour raises it.
    image.GetMesh();
    const auto& counter = node.Add<Counter>();
    image.GetMesh();
    node.SetPosition({5, 5}).SetScale(2);
    image.SetAlpha(0.5f).GetMesh();
    EXPECT_EQ(counter.runs, 1);
    image.SetColor(kBlack).GetMesh();
    EXPECT_EQ(counter.runs, 2);
}

TEST_F(ImageTest, ARawImageCropsAboutTheCentreWithTheTopRowUp)
{
    auto& image = node.Add<RawImage>().SetTexture(Texture::FromResource("unread.png", 400, 200, false));
    const Mesh& mesh = image.SetCropToFit(true).GetMesh();
    // A texture of 400 by 200 in a square node shows only half of its width, so u runs from 0.25
    // to 0.75 while v keeps its full range.
    EXPECT_EQ(mesh.vertices.at(0).uv, Vec2(0.25f, 1));
    EXPECT_EQ(mesh.vertices.at(2).uv, Vec2(0.75f, 0));
}

TEST_F(ImageTest, OnlyWholePicturesBecomeTextures)
{
    const std::pair<const char*, int> files[] = {{"Pictures/puzzles/lighthouse.jpg", 1080},
                                                 {"Atlases/Samples/1.png", 96}};
    for (const auto& [path, width] : files) {
        const std::string bytes = Resources::ReadFile(path).value();
        const auto texture = Texture::FromPicture(bytes);
        ASSERT_TRUE(texture) << path;
        EXPECT_EQ(texture->Width(), width);
        // The cuts fall before any data, inside the signature, in the headers and in the middle of
        // the pixels, so a download that broke off at any such stage must be refused.
        for (const size_t length : {size_t(0), size_t(3), size_t(10), size_t(30), bytes.size() / 2})
            EXPECT_FALSE(Texture::FromPicture(bytes.substr(0, length))) << path << " cut to " << length;
    }
    EXPECT_FALSE(Texture::FromPicture("<html>Not found</html>"));

    std::string enormous = Resources::ReadFile("Atlases/Samples/1.png").value();
    // In a PNG the width is a big-endian number in bytes 16 to 19. Setting byte 17 to 1 adds
    // 65536, so the file claims to be 65632 wide instead of 96.
    enormous[17] = 1;
    EXPECT_FALSE(Texture::FromPicture(enormous));
}

} // namespace
} // namespace zelkor
