#pragma once

#include <optional>

#include "levels/Brief.h"
#include "levels/Drawing.h"
#include "scheme/level/LevelData.h"

namespace zelkor {

/// A level in the making.
struct Draft {
    struct Rock {
        int col, row, width, height, value;
    };

    /// Dresses a drawing in what the brief asks for. Nothing when it does not lend itself to that.
    static std::optional<Draft> From(Drawing drawing, const Brief& brief, const std::vector<Drawing>& tiles,
                                     IRNG& random);
    /// Takes a board that is drawn with its gems, counters, bubbles and rocks.
    static Draft AsDrawn(Drawing drawing, const Brief& brief);

    /// The field with a mark on each square of a rock.
    Drawing Taken() const;
    /// Scales the goals that the board does not fix: the score, the gems and the bucks.
    void ScaleGoals(float factor);
    /// As an element of a pack's list, laid out so that the board can be seen.
    std::string ToJson() const;

    Drawing field;
    /// Empty when there are none.
    Drawing bubbles;
    std::vector<Rock> rocks;
    std::vector<GoalData> goals;
    std::vector<std::string> queue;
    std::string emitter{LevelData::kEmitterNotSet};
    bool isBonus = false;
};

/// The goal that a gem's letter counts for.
std::string GemGoal(char letter);

} // namespace zelkor
