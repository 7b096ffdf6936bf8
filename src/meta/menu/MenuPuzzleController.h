#pragma once

#include "engine/scene/Component.h"
#include "meta/puzzles/JigsawView.h"
#include "scheme/config/features/PuzzlesData.h"

namespace zelkor {

class Label;
class LangText;
class ProgressBar;

/// The picture card of both menus. Once every picture is complete it shows the classic record instead.
class MenuPuzzleController : public Component, public JigsawView {
public:
    /// Shows the current picture, or the picture as it was before the last won level.
    void Init(bool previousLevel);
    void SetImage(const std::string& coverName);

    /// Moves the bar on by one part.
    void AnimateProgress();
    /// The piece that this part removes.
    Node& GetLastOpenedPart() const;

    LangText* descLabel = nullptr;
    ProgressBar* jigsawProgress = nullptr;
    Node* bg = nullptr;
    Node* activeContainer = nullptr;
    Node* comingSoon = nullptr;
    Label* recordLabel = nullptr;

    Nullable<PuzzleItemData> puzzleData;
    int openedParts = 0;

private:
    void ShowActive();
    void ShowComingSoon();
};

} // namespace zelkor
