#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace zelkor {

class LangText;
class PuzzleLoadedImage;
class TapHandler;

/// A completed picture at full size, which grows out of the tile that was tapped.
class FullPuzzleView : public Component {
public:
    void Open(const Node& tile, const std::string& puzzleName, bool isSmall);
    void Close();

    TapHandler* closeBtn = nullptr;
    Node* puzzleTransform = nullptr;
    PuzzleLoadedImage* image = nullptr;
    LangText* label = nullptr;
    Graphic* bg = nullptr;
    Node* frame = nullptr;
    Node* smallFrame = nullptr;

private:
    void OnCreate() override;

    Tween openTween;
};

} // namespace zelkor
