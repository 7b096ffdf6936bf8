/*
 * Fills the scene with a fixed grid of sprites and a few labels, then hands it to MeasureFrames,
 * which times it. The images take turns by index, so neighbours in drawing order differ in
 * picture.
 */
#include "bench/FrameBench.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace zelkor {
namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 30;
constexpr int kColumns = 20;

/// Sprites from three pages, with the labels among them.
void FillScene()
{
    const char* const paths[] = {"UI/Profile/Avatars/frog", "Samples/Slices", "Samples/Tile"};
    Scene::Root().DestroyChildren();
    Scene::Root().AddChild().Stretch().Add<Image>(kBlack);
    for (int i = 0; i < kSprites; ++i) {
        Node& node = Scene::Root().AddChild().SetSize({64, 64});
        // Both divisions are of integers: i = 0 lands at (-475, -840) and i = 499, column 19 of
        // row 24, at (475, 840).
        node.SetPosition(Vec2(i % kColumns * 50 - 475, i / kColumns * 70 - 840));
        node.Add<Image>(paths[i % std::size(paths)]);
        // Spreads exactly kLabels labels evenly: i = 0, 17, 34 and 50 give the remainders 0, 10,
        // 20 and 0, while i = 16 gives 480 and gets none.
        if (i * kLabels % kSprites < kLabels)
            node.AddChild().SetSize({300, 60}).Add<Label>(fmt::format("Level {}", i)).SetOutline({kBlack});
    }
}

void SpritesAndLabels(benchmark::State& state)
{
    BenchDriver();
    FillScene();
    MeasureFrames(state);
}
BENCHMARK(SpritesAndLabels)->Name("Frame/sprites")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelkor
