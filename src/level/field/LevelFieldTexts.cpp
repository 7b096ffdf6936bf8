// The board as text, in a designer's level and in a save alike. A malformed text is an error.

#include "app/Cfg.h"
#include "core/utils/ListExtensions.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/cells/RockView.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "meta/starfall/StarfallManager.h"
#include "scheme/level/LevelRules.h"

namespace zelkor {
namespace {

constexpr char kBubble = '.';
/// The colour beneath an item that a designer writes straight into a row.
constexpr const char* kInlineItemColor = "y";

// Groups are joined with the same comma as their numbers: "3,4" followed by 5 and 6 gives
// "3,4,5,6". The reader has to know the size of a group to cut them apart again.
void Append(std::string& data, std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        data.append(data.empty() ? "" : ",").append(std::to_string(number));
}

} // namespace

// ReadBoard has to give at least `rows` rows of `cols` texts each. A text listed among the
// configured items becomes an item on a square of the inline colour; any other is taken as the
// square's own type, without an item.
void LevelField::FillCells(const LevelData& level)
{
    const std::vector<std::vector<std::string>> board = ReadBoard(level);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::string& letter = board[size_t(row)][size_t(col)];
            if (ListExtensions::Contains(Cfg::items, letter))
                At(col, row).Fill(kInlineItemColor, letter);
            else
                At(col, row).Fill(letter, "");
        }
    }
}

// A modifier with an unknown name, or whose condition does not hold, is skipped without an error.
// Entries are applied in list order, so if two put an item on the same square, the later one
// stays.
void LevelField::ApplyModifiers(const std::vector<CellModifierData>& modifiers)
{
    for (const auto& [name, data] : modifiers) {
        if (name == "stars" && StarfallManager::isOngoing)
            ItemCoordsModifier(data.OrEmpty(), FieldCell::kStar);
        else if (name == "keys" && LevelController::isAvatarsWasActive)
            ItemCoordsModifier(data.OrEmpty(), FieldCell::kKey);
        else if (name == "bucks" && LevelPanel::instance->IsBonusLevel())
            ItemCoordsModifier(data.OrEmpty(), FieldCell::kBucks);
        else if (name == "bubbles")
            AddBubbles(data.OrEmpty());
        else if (name == "rocks")
            AddRocks(data.OrEmpty());
    }
}

void LevelField::ItemCoordsModifier(const std::string& data, std::string_view item)
{
    for (const auto& [col, row] : LevelData::Groups<2>(data))
        At(col, row).item = item;
}

// The text has one character per square, row by row: with 8 columns, column 3 of row 2 is
// character 19. A short text throws before any bubble is added; extra characters at the end are
// ignored.
void LevelField::AddBubbles(const std::string& data)
{
    if (data.size() < cells.size())
        throw Error("The bubbles cover {} squares of {}", data.size(), cells.size());
    for (size_t index = 0; index < cells.size(); ++index) {
        if (data[index] == kBubble)
            cells[index]->AddBubble();
    }
}

void LevelField::AddRocks(const std::string& data)
{
    for (const auto& [col, row, width, height, value] : LevelData::Groups<5>(data)) {
        // A size that the theme has no look for drops that rock alone, and the rest are still
        // read.
        const RockTheme* look = LevelPanel::instance->theme->FindRockTheme(width, height);
        if (!look)
            continue;

        FieldCell& firstCell = At(col, row);
        auto& rock = look->rockTemplate.Instantiate<RockView>(*container);
        rock.GetNode().SetLocalPosition(firstCell.GetNode().LocalPosition());
        rock.Init(col, row, width, height, value, firstCell);
        // Every covered square refers to the same rock. For a width of 2, place 3 is one column
        // right of and one row below the first square.
        for (int place = 0; place < width * height; ++place)
            At(col + place % width, row + place / width).rock = rock;
    }
}

// Relies on `cells` running left to right within a row, since each type is appended to its row's
// text. Items, bubbles and rocks are not in it; GetModifiers writes those.
std::vector<NullableText> LevelField::GetFieldString() const
{
    std::vector<NullableText> field(size_t(rows), kEmpty);
    for (const FieldCell* cell : cells)
        *field[size_t(cell->row)] += cell->cellType;
    return field;
}

std::vector<CellModifierData> LevelField::GetModifiers() const
{
    std::string stars, keys, bucks, bubbles, rocks;
    for (const FieldCell* cell : cells) {
        // An item that is neither a star nor a key is written as bucks.
        if (!cell->item.empty())
            Append(cell->hasStar() ? stars : cell->hasKey() ? keys : bucks, {cell->col, cell->row});
        if (cell->hasBubble) {
            // The first bubble found sizes the text to the whole board, as AddBubbles demands;
            // later calls leave it as it is. Without bubbles it stays empty and is dropped below.
            bubbles.resize(cells.size(), ' ');
            bubbles[size_t(cell->col + cell->row * cols)] = kBubble;
        }
        // A rock is shared by all its squares, so only its first one writes it. A 2 by 2 rock at
        // (2, 3) is met four times and saved once.
        if (const RockView* rock = cell->rock.Get(); rock && rock->col == cell->col && rock->row == cell->row)
            Append(rocks, {rock->col, rock->row, rock->width, rock->height, rock->value});
    }

    // The names must match those that ApplyModifiers looks for.
    std::vector<CellModifierData> modifiers = {
        {"stars", stars}, {"keys", keys}, {"bucks", bucks}, {"bubbles", bubbles}, {"rocks", rocks}};
    std::erase_if(modifiers, [](const CellModifierData& modifier) { return modifier.data->empty(); });
    return modifiers;
}

} // namespace zelkor
