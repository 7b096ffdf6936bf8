#pragma once

#include <array>

#include "core/json/Record.h"
#include "scheme/level/GameState.h"

namespace zelkor {

/// One goal of a level and the progress toward it. For a time limit both numbers are seconds.
struct GoalData {
    NullableText name;
    int current = 0;
    int required = 0;

    static const RecordFormatter<GoalData> kFormatter;
};

/// What lies on the cells besides blocks: "bubbles", "rocks", "keys", "stars" or "bucks", each in its own notation.
struct CellModifierData {
    NullableText name;
    NullableText data;

    static const RecordFormatter<CellModifierData> kFormatter;
};

/// The bits of LevelData::extraRules.
struct ExtraRules {
    static constexpr int BonusLevel = 1;
};

/// A level as its designer wrote it, and equally a level in play as it is saved after every move.
struct LevelData {
    static constexpr int kUnlimitedRevives = 99;
    static constexpr int kNoRecentRevive = 999;
    static constexpr std::string_view kEmitterNotSet = "not_set";

    /// Whether this saved level may be resumed. Some levels' saves of version 1 may not: the caller knows which.
    bool IsValid(bool isProblemLevelV1) const;

    /// The cells of a row of `field`, each as the text of its one letter, as Utf8 counts letters. The check of a level
    /// counts by the same rule, so that a row which passes is read as it was counted.
    static std::vector<std::string> Squares(std::string_view row);
    /// The whole numbers of a modifier's text, "1,2,3,4", in groups of `Size` (2 or 5). Any other text is an error.
    template <std::size_t Size>
    static std::vector<std::array<int, Size>> Groups(std::string_view data);

    /// The format of a saved level; 0 in a designer's.
    int version = 0;
    NullableList<GoalData> goals;
    int cols = 8;
    int rows = 8;
    int numBlocks = 3;
    /// Tray entries dealt before any generated one: a shape's name, perhaps with "," and its cells. Null or empty is
    /// an empty slot.
    NullableList<NullableText> queue = kEmpty;
    /// One text a row, one character a cell.
    NullableList<NullableText> field = kEmpty;
    NullableList<CellModifierData> modifiers = kEmpty;
    GameState state = GameState::Active;
    int extraRules = 0;
    /// Moves without a broken line that are left before the combo ends.
    int comboTurns = 0;
    int comboMultiplier = 0;
    int movesCount = 0;
    int revivesAvailable = kUnlimitedRevives;
    /// Both in whole seconds of play.
    int timeAfterRevive = 0;
    int levelTime = 0;
    int movesAfterRevive = kNoRecentRevive;
    NullableText defaultEmitter = kEmitterNotSet;
    /// These three travel with the level; no rule reads them.
    bool reviveEmitters = true;
    bool adventureEmitters = true;
    bool timeEmitters = true;
    bool isRotationMode = false;
    /// Whether the warehouse is open, and the tray entry parked in it.
    bool isExtraBlock = false;
    NullableText extraBlock;
    /// Item characters that wait to be mixed into coming blocks.
    NullableList<std::string> itemMixins = kEmpty;
    /// Both by item id.
    NullableMap<int> spent = kEmpty;
    NullableMap<int> collected = kEmpty;
    int reviveCount = 0;
    /// Scales the goals when the level is shown. A saved level has 1, since its goals are scaled already.
    float levelGoalMultiplier = 1;

    static const RecordFormatter<LevelData> kFormatter;
};

} // namespace zelkor
