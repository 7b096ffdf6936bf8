/*
 * Builds small scenes and inspects the vertices, indices and batches that a draw list makes of
 * them. Squares carry a number in their red channel, so the order and the absence of drawn things
 * can be read back as a list of numbers. The later tests look at batches instead: when different
 * graphics share one, how a vertex finds its texture, and which shading a batch is given. The list
 * walks the scene anew at each build, so a test may change a node and build again.
 */
#include "engine/graphics/DrawList.h"

#include <gmock/gmock.h>

#include "engine/graphics/Image.h"
#include "engine/graphics/RawImage.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ClipArea.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

class DrawListTest : public GameTest {
protected:
    /// A square that is told from the others by its red channel.
    static Node& Square(Node& parent, float tag, Vec2 position = {0, 0})
    {
        Node& node = parent.AddChild().SetSize({100, 100}).SetPosition(position);
        node.Add<Image>(Color{tag, 0, 0});
        return node;
    }

    // Takes the red of every fourth vertex, which gives one tag for each square. It works only in
    // scenes where whatever is drawn has exactly four vertices.
    std::vector<float> DrawnTags()
    {
        list.Build();
        std::vector<float> tags;
        for (size_t i = 0; i < list.Vertices().size(); i += 4)
            tags.push_back(list.Vertices()[i].color.r);
        return tags;
    }

    Node& root = Scene::Root();
    DrawList list;
};

TEST_F(DrawListTest, DrawsBySortOrderAndThenByTheTree)
{
    // The canvas of order 1 lifts its child 2 along with it, and the one of order -1 goes below
    // the squares that have no canvas, although it is last in the tree.
    Node& raised = Square(root, 1);
    raised.Add<Canvas>(1);
    Square(raised, 2);
    Square(Square(root, 3), 4);
    Square(root, 5).Add<Canvas>(-1);
    EXPECT_THAT(DrawnTags(), ElementsAre(5, 3, 4, 1, 2));
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeenButNotItsChildren)
{
    Square(root, 1).SetActive(false);
    Square(root, 2).Get<Image>().SetEnabled(false);
    Square(root, 3).Add<AlphaGroup>().alpha = 0;
    // The parent lies far outside the window, but the child's offset brings it back to the middle,
    // so a hidden parent must not end the walk.
    Square(Square(root, 4, {5000, 0}), 5, {-5000, 0});
    Node& window = root.AddChild().SetSize({200, 200});
    window.Add<ClipArea>();
    // The clip area reaches from -100 to 100. A square 100 wide at 160 begins at 110 and is left
    // out; at 140 it begins at 90, so a strip of 10 still shows.
    Square(window, 6, {160, 0});
    Square(window, 7, {140, 0});

    EXPECT_THAT(DrawnTags(), ElementsAre(5, 7));
    EXPECT_THAT(list.Vertices().back().clip, ElementsAre(-100, -100, 100, 100));
}

TEST_F(DrawListTest, ACoverHidesWhatIsBehindItOnlyWhileItFillsTheWindowOpaquely)
{
    // Draws nothing itself and only reports its rectangle as covered, so the tags show the effect
    // of the cover alone.
    struct Cover : Component {
        void Draw(DrawList& list, const Appearance& look) override { list.Cover(GetNode().LocalRect(), look); }
    };
    Square(root, 1);
    Square(root, 2).Add<Canvas>(1);
    Node& cover = root.AddChild().Stretch();
    cover.Add<Cover>();
    Square(cover, 3);
    Square(root, 4).Add<Canvas>(-1);
    // The cover drops what was drawn before it, the lower canvas with 4 and the earlier sibling 1.
    // Its own child 3 and the higher canvas with 2 come later and stay.
    EXPECT_THAT(DrawnTags(), ElementsAre(3, 2));

    const auto everything = ElementsAre(4, 1, 3, 2);
    // Each change undoes the one before, so that one cause at a time lifts the cover: a gap at the
    // edges, bare corners, and then a slight transparency.
    cover.SetScale(0.99f);
    EXPECT_THAT(DrawnTags(), everything);
    cover.SetScale(1).SetRotation(10);
    EXPECT_THAT(DrawnTags(), everything);
    cover.SetRotation(0).Add<AlphaGroup>().alpha = 0.99f;
    EXPECT_THAT(DrawnTags(), everything);
}

TEST_F(DrawListTest, AlphasMultiplyDownTheTree)
{
    Node& group = root.AddChild();
    group.Add<AlphaGroup>().alpha = 0.5f;
    Square(group, 1).Get<Image>().SetAlpha(0.5f);
    list.Build();
    EXPECT_FLOAT_EQ(list.Vertices().front().color.a, 0.25f);
}

TEST_F(DrawListTest, SpritesShapesAndLabelsShareACall)
{
    // The four kinds alternate through 30 nodes, so a batch that broke at each change of kind
    // would give far more than one.
    for (int i = 0; i < 30; ++i) {
        Node& node = Square(root, 1).SetScale(0.1f);
        node.AddChild().Stretch().Add<Image>("Samples/Slices");
        node.AddChild().Stretch().Add<Label>("12");
        node.AddChild().Stretch().Add<Image>("UI/Profile/Avatars/default");
    }
    list.Build();
    EXPECT_EQ(list.Batches().size(), 1);
}

TEST_F(DrawListTest, EveryVertexFindsItsOwnTextureWhenTheSlotsRunOut)
{
    for (int side = 1; side <= 7; ++side) {
        // The width of each texture equals the red of its image, which lets a vertex be checked
        // against the texture that its slot leads to. Seven textures in three batches fit three
        // slots each: 3 + 3 + 1.
        const auto texture = Texture::FromResource("unread.png", side, side, false);
        root.AddChild().SetSize({10, 10}).Add<RawImage>().SetTexture(texture).SetColor({float(side), 0, 0});
    }
    list.Build();

    EXPECT_EQ(list.Batches().size(), 3);
    for (const DrawBatch& batch : list.Batches()) {
        for (const uint32_t index : list.Indices().subspan(batch.firstIndex, batch.indexCount)) {
            const DrawVertex& vertex = list.Vertices()[index];
            EXPECT_EQ(batch.textures.at(vertex.slot)->Width(), vertex.color.r);
        }
    }
}

TEST_F(DrawListTest, WhatFillsTheWindowKeepsACheapShading)
{
    // Unlike the small graphics that share a call, each stretched image here gets a batch of its
    // own, so the label between them cannot widen the shading used for a whole window of pixels.
    root.AddChild().Stretch().Add<Image>("Samples/Tile");
    root.AddChild().Add<Label>("12");
    root.AddChild().Stretch().Add<Image>(kBlack);
    root.AddChild().Stretch().Add<Image>("Samples/Tile").grey = 1;
    list.Build();

    std::vector<Shading> shadings;
    for (const DrawBatch& batch : list.Batches())
        shadings.push_back(batch.shading);
    EXPECT_THAT(shadings, ElementsAre(Shading::Picture, Shading::Text, Shading::Flat, Shading::OnePicture));
}

TEST(ShadingTest, TheCoveringShadingDrawsWhatBothDrawAndNoMore)
{
    using enum Shading;
    struct Case {
        Shading a, b, covering;
    };
    // A covering shading may be one of the two, as Text is for Shapes and Text, or a third, as
    // OnePicture is for Flat and Picture. Both orders are tried, since the result must not depend
    // on which comes first.
    for (const auto [a, b, covering] :
         {Case{Flat, Flat, Flat}, Case{Flat, Shapes, Shapes}, Case{Shapes, Text, Text}, Case{Picture, Picture, Picture},
          Case{Flat, Picture, OnePicture}, Case{Picture, Text, OnePicture}, Case{OnePicture, Shapes, OnePicture},
          Case{Everything, Picture, Everything}}) {
        EXPECT_EQ(Covering(a, b), covering) << int(a) << " " << int(b);
        EXPECT_EQ(Covering(b, a), covering) << int(a) << " " << int(b);
    }
}

} // namespace
} // namespace zelkor
