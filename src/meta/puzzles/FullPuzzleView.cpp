/*
 * Shows a completed picture over the tab and makes it grow from the tapped tile to the centre.
 * Open sets the content and the frame, then one tween drives position, scale and background
 * together. Close hides the view and stops the tween.
 */
#include "meta/puzzles/FullPuzzleView.h"

#include "engine/graphics/Graphic.h"
#include "engine/scene/Node.h"
#include "meta/puzzles/PuzzleLoadedImage.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

namespace {

constexpr float kOpenTime = 0.5f;
constexpr Vec2 kEndPos{0, 0};
constexpr float kEndScale = 1;
constexpr float kEndAlpha = 0.8f;

} // namespace

void FullPuzzleView::OnCreate()
{
    closeBtn->onTap.Add(this, &FullPuzzleView::Close);
}

void FullPuzzleView::Open(const Node& tile, const std::string& puzzleName, bool isSmall)
{
    image->SetCover(puzzleName);
    label->Set("#" + puzzleName).Render();
    GetNode().SetActive(true);
    frame->SetActive(!isSmall);
    smallFrame->SetActive(isSmall);

    // The tile has another parent, so its world position is converted into the space in which the
    // picture is moved.
    const Vec2 startPos = puzzleTransform->Parent()->WorldToLocal(tile.WorldPosition());
    const auto step = [this, startPos, startScale = tile.Scale().x](float value) {
        const float progress = Clamp01(value);
        puzzleTransform->SetLocalPosition(startPos + (kEndPos - startPos) * progress);
        puzzleTransform->SetScale(Lerp(startScale, kEndScale, progress));
        // The background fades in twice as fast as the picture moves: at 0.25 its alpha is 0.4,
        // and from 0.5 on it stays at 0.8.
        bg->SetAlpha(Clamp01(2 * value) * kEndAlpha);
    };
    // Puts the picture on the tile at once, without waiting for the tween's first step.
    step(0);
    openTween = Tween::Value(this, 0, 1, kOpenTime, step);
}

void FullPuzzleView::Close()
{
    GetNode().SetActive(false);
    openTween.Kill();
}

} // namespace zelkor
