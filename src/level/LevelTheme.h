#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Template.h"

namespace zelkor {

struct Sprite;

struct CellTheme {
    /// A colour, a gem, a counter's value or an item.
    std::string name;
    /// Makes a CellView.
    Template view;
    /// For previews and highlights.
    const Sprite* fakeSprite = nullptr;
};

struct GoalTheme {
    /// The goal's name, "gem" or "classic_score", and then the postfix of the screen that shows it.
    std::string name;
    /// Makes a GoalView.
    Template view;
};

struct GemTheme {
    /// The goal's name, such as "gem_red".
    std::string name;
    /// On the board, as a white silhouette, and in a goal counter.
    const Sprite* view = nullptr;
    const Sprite* mask = nullptr;
    const Sprite* uiView = nullptr;
};

struct CheerTheme {
    const Sprite* GetSprite(std::string_view languageCode) const { return languageCode == "ru" ? ruView : view; }

    std::string name;
    const Sprite* view = nullptr;
    const Sprite* ruView = nullptr;
};

struct RockTheme {
    int cols = 0;
    int rows = 0;
    /// Makes a RockView.
    Template rockTemplate;
};

/// All that a level looks like: the templates and pictures of its squares, goals, effects and floats, by name. It lasts
/// the whole run.
class LevelTheme {
public:
    /// Each gives the first entry of that name. A name that the list lacks is an error.
    const CellTheme& GetCellTheme(std::string_view name) const;
    const GoalTheme& GetGoalTheme(std::string_view name) const;
    const GemTheme& GetGemTheme(std::string_view name) const;
    const CheerTheme& GetCheerTheme(std::string_view name) const;
    /// Null when there is no rock of that size.
    const RockTheme* FindRockTheme(int cols, int rows) const;
    /// A multiplier past either end of `comboColors` takes that end's.
    Color GetComboColor(int multiplier) const;

    /// The side of a square, in the board's units.
    int cellSize = 130;
    /// Makes a FieldCell.
    Template cellTemplate;

    std::vector<CellTheme> cells;
    std::vector<GoalTheme> goals;
    std::vector<GemTheme> gems;
    std::vector<CheerTheme> cheers;
    std::vector<RockTheme> rockTemplates;
    Template bubbleTemplate;

    /// The tile under a gem or an item.
    const Sprite* gemBgHighlight = nullptr;
    const Sprite* gemBgNormal = nullptr;
    /// The tile of a counter, and of one that the next hit breaks.
    const Sprite* numberGood = nullptr;
    const Sprite* numberFragile = nullptr;
    /// The shadow of each square of a piece; one square large.
    const Sprite* tintSprite = nullptr;
    Color tintColor;

    /// These two make a ColoredEffectController, whose colours are named by the cells' letters.
    Template breakEffectTemplate;
    Template blockRegeneratedTemplate;
    /// Makes an EffectController.
    Template lightningBoomTemplate;
    Template lightningFlyTemplate;

    /// By multiplier.
    std::vector<Color> comboColors;
    Template comboFloatTemplate;
    Template cheerFloatTemplate;
    Template scoreFloatTemplate;
    Template recordFloatTemplate;
};

} // namespace zelkor
