#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class LangText;
class PuzzleLoadedImage;

/// Shows off the picture that the last won level has completed.
class PuzzleCompletedPanel : public PanelBehaviour {
public:
    TapHandler* okBtn = nullptr;
    PuzzleLoadedImage* image = nullptr;
    LangText* puzzleDesc = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;

    void WhenOk();
};

} // namespace zelkor
