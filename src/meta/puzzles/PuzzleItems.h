#pragma once

#include <string>

#include "meta/puzzles/JigsawView.h"
#include "scheme/config/features/PuzzlesData.h"
#include "ui/components/TapHandler.h"
#include "ui/lists/IListItem.h"

namespace zelkor {

class LangText;

/// A picture of a category, under the pieces that are not won yet. A tap opens a complete one full size.
class ProfilePuzzleItem : public TapHandler, public JigsawView, public IListItem<MainPuzzleItemData> {
public:
    void SetData(const MainPuzzleItemData& item) override;

    std::string puzzleName;
    PuzzleItemData puzzleData;
    bool isOpened = false;

private:
    void OnCreate() override { onTap.Add(this, &ProfilePuzzleItem::WhenTap); }

    void WhenTap();
};

/// A picture that was completed under the earlier rules. It hides itself when the configuration no longer has it.
class PuzzleArchiveItem : public TapHandler, public IListItem<std::string> {
public:
    void SetData(const std::string& id) override;
    void Clear() override;

    PuzzleLoadedImage* image = nullptr;
    LangText* label = nullptr;
    std::string puzzleName;

private:
    void OnCreate() override { onTap.Add(this, &PuzzleArchiveItem::WhenTap); }

    void WhenTap();
};

} // namespace zelkor
