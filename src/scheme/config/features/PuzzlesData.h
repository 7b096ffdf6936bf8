#pragma once

#include "core/json/VersionedConfig.h"

namespace zelkor {

class DefaultRNG;

/// One jigsaw picture. Each won adventure level opens one of its parts.
struct PuzzleItemData {
    /// Gives the order in which its parts open, which is always the same for one player.
    DefaultRNG GetRNG() const;

    int jigsawCount() const { return isSmall ? 8 : 18; }

    NullableText id;
    NullableText category;
    NullableMap<std::string> name;
    bool isSmall = false;

    static const RecordFormatter<PuzzleItemData> kFormatter;
};

/// A puzzle as the puzzle tab shows it, with the number of parts that the player has opened.
struct MainPuzzleItemData {
    Nullable<PuzzleItemData> data;
    NullableText id;
    int opened = 0;

    static const RecordFormatter<MainPuzzleItemData> kFormatter;
};

/// Up to four puzzles of one category, as the puzzle tab groups them.
struct PuzzleCategoryItem {
    /// The text id of its title.
    std::string GetName() const;

    NullableText id;
    /// Its place in the tab, from 1.
    int index = 0;
    /// The first level that opens a part of it, and the one after the last.
    int startLevel = 0;
    int endLevel = 0;
    NullableList<MainPuzzleItemData> items;
    bool isActive = false;
    bool isLocked = false;

    static const RecordFormatter<PuzzleCategoryItem> kFormatter;
};

struct PuzzleCategoryData {
    NullableMap<std::string> name;

    static const RecordFormatter<PuzzleCategoryData> kFormatter;
};

/// The document "puzzles2": every picture, in the order in which the adventure opens them.
struct PuzzlesData : VersionedConfig {
    /// The puzzle tab's content for this player. Pictures finished under the earlier rules are left out.
    std::vector<PuzzleCategoryItem> GetCategories() const;

    NullableText remoteFolder;
    NullableList<int> partRequirements = kEmpty;
    NullableList<int> smallRequirements = kEmpty;
    NullableList<PuzzleItemData> list = kEmpty;

    static const RecordFormatter<PuzzlesData> kFormatter;
};

} // namespace zelkor
