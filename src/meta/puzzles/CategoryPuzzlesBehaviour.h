#pragma once

#include "meta/puzzles/PuzzleItems.h"
#include "ui/lists/SmallList.h"

namespace zelkor {

class Image;
class Label;

using CategoryPuzzlesList = SmallList<ProfilePuzzleItem, MainPuzzleItemData>;

enum class CategoryState { Opened, Closed, Locked };

/// One category of the puzzles tab: a header that folds its pictures in and out, or a lock while it lies ahead.
class CategoryPuzzlesBehaviour : public Component, public IListItem<PuzzleCategoryItem> {
public:
    void SetData(const PuzzleCategoryItem& category) override;
    void Clear() override { puzzles->Clear(); }

    TapHandler* header = nullptr;
    LangText* headerLabel = nullptr;
    LangText* levelLabel = nullptr;
    Label* indexLabel = nullptr;
    Node* arrow = nullptr;

    Node* locked = nullptr;
    LangText* lockedHeader = nullptr;
    LangText* lockedLevelLabel = nullptr;
    Label* lockedIndexLabel = nullptr;

    Node* opened = nullptr;
    CategoryPuzzlesList* puzzles = nullptr;
    /// The current picture's name and the way into its next level.
    Node* active = nullptr;
    LangText* puzzleLabel = nullptr;
    TapHandler* playBtn = nullptr;

    Image* headerImage = nullptr;
    Image* bgImage = nullptr;
    Image* openedBgImage = nullptr;

    CategoryState state = CategoryState::Closed;
    PuzzleCategoryItem data;

private:
    void ShowTexts();
    void ShowColors();
    void UpdateView();
    void ShowPictures();

    void WhenToggle();
    void WhenPlay();
};

} // namespace zelkor
