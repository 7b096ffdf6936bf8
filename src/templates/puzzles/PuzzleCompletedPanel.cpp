/*
 * Builds the window that shows a finished puzzle. The collect button is the one control handed to
 * the panel, as the window is made without its close button.
 */
#include "meta/puzzles/PuzzleCompletedPanel.h"

#include "templates/puzzles/PuzzlePictures.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

void BuildPuzzleCompletedPanel(Node& root)
{
    auto& panel = root.Add<PuzzleCompletedPanel>();
    const auto window = skin::Window(root, "#puzzle_completed", {940, 1140}).WithoutClose();
    // Moved to second place among the root's children, so the rays shine behind whatever follows
    // the first one.
    skin::Rays(root, 1900, skin::Yellow.light.WithAlpha(0.4f)).GetNode().SetSiblingIndex(1);

    const auto picture = PuzzlePicture(window.body, 840).AtTop(400);
    PuzzleFrame(picture, false);
    skin::Sparkles(picture, {840, 560});
    panel.image = picture;
    panel.puzzleDesc = skin::Text(window.body, {}, skin::Ink(66), {840, 90}).AtTop(752).Named("puzzleDesc");
    skin::Text(window.body, "#puzzle_completed_hint", skin::Prose(40, skin::kFaintInk), {840, 100}).AtTop(842);
    panel.okBtn = skin::Button(window.body, "#puzzle_collect").AtBottom(146).Named("okBtn");
    // Added to the root after the window, so the confetti falls in front of it.
    skin::Confetti(root).At(0, 420);
}

const TemplateEntry entry{"UI/Adventure/PuzzleCompletedPanel", BuildPuzzleCompletedPanel};

} // namespace
} // namespace zelkor
