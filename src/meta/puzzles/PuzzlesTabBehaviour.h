#pragma once

#include "engine/base/Color.h"
#include "meta/profile/AProfileTab.h"
#include "meta/puzzles/CategoryPuzzlesBehaviour.h"
#include "ui/components/TabContainer.h"

namespace zelkor {

class FullPuzzleView;
class ScrollView;
class TabBar;

using PuzzleCategoriesList = SmallList<CategoryPuzzlesBehaviour, PuzzleCategoryItem>;

/// The archive's pictures, by their ids.
class PuzzlesList : public SmallList<PuzzleArchiveItem, std::string> {
public:
    void SetData(std::vector<std::string> ids) override;

    ScrollView* scroll = nullptr;
};

/// Every picture of the adventure, by category.
class PuzzlesMain : public TabContainer {
public:
    void Show() override;

    PuzzleCategoriesList* list = nullptr;
};

/// The pictures that were completed under the earlier rules.
class PuzzlesArchive : public TabContainer {
public:
    void Show() override;

    PuzzlesList* list = nullptr;
};

/// The profile's tab of jigsaw pictures. Only a player who has an archive gets the choice between the two lists.
class PuzzlesTabBehaviour : public AProfileTab {
public:
    void Open() override;
    void Close() override;

    void OpenFull(const PuzzleArchiveItem& item);
    void OpenFull(const ProfilePuzzleItem& item);

    /// The open tab.
    static inline Handle<PuzzlesTabBehaviour> instance;

    LangText* header = nullptr;
    TabBar* tabs = nullptr;
    PuzzlesMain* main = nullptr;
    PuzzlesArchive* archive = nullptr;
    FullPuzzleView* fullView = nullptr;

    Color catHeaderActive;
    Color catHeaderNormal;
    Color catBgActive;
    Color catBgNormal;
};

} // namespace zelkor
