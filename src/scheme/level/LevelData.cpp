/*
 * Maps goals, modifiers and whole levels to their JSON keys, judges whether a save can be resumed,
 * and splits the compact texts inside a level. The tables nest: a level's goals and modifiers have
 * tables of their own. `Squares` serves the rows of the field and `Groups` the number lists of
 * modifiers, and the level rules call both when they check a level.
 */
#include "scheme/level/LevelData.h"

#include <algorithm>
#include <charconv>

#include "core/json/RecordFormatter.h"
#include "engine/base/Error.h"
#include "engine/text/Utf8.h"

namespace zelkor {

const RecordFormatter<GoalData> GoalData::kFormatter = {
    {"name", &GoalData::name},
    {"current", &GoalData::current},
    {"required", &GoalData::required},
};

const RecordFormatter<CellModifierData> CellModifierData::kFormatter = {
    {"name", &CellModifierData::name},
    {"data", &CellModifierData::data},
};

// Designers' levels and saves share this table, so a key changed here changes both formats.
const RecordFormatter<LevelData> LevelData::kFormatter = {
    {"version", &LevelData::version},
    {"goals", &LevelData::goals},
    {"cols", &LevelData::cols},
    {"rows", &LevelData::rows},
    {"numBlocks", &LevelData::numBlocks},
    {"queue", &LevelData::queue},
    {"field", &LevelData::field},
    {"modifiers", &LevelData::modifiers},
    {"state", &LevelData::state},
    {"extraRules", &LevelData::extraRules},
    {"comboTurns", &LevelData::comboTurns},
    {"comboMultiplier", &LevelData::comboMultiplier},
    {"movesCount", &LevelData::movesCount},
    {"revivesAvailable", &LevelData::revivesAvailable},
    {"timeAfterRevive", &LevelData::timeAfterRevive},
    {"levelTime", &LevelData::levelTime},
    {"movesAfterRevive", &LevelData::movesAfterRevive},
    {"defaultEmitter", &LevelData::defaultEmitter},
    {"reviveEmitters", &LevelData::reviveEmitters},
    {"adventureEmitters", &LevelData::adventureEmitters},
    {"timeEmitters", &LevelData::timeEmitters},
    {"isRotationMode", &LevelData::isRotationMode},
    {"isExtraBlock", &LevelData::isExtraBlock},
    {"extraBlock", &LevelData::extraBlock},
    {"itemMixins", &LevelData::itemMixins},
    {"spent", &LevelData::spent},
    {"collected", &LevelData::collected},
    {"reviveCount", &LevelData::reviveCount},
    {"levelGoalMultiplier", &LevelData::levelGoalMultiplier},
};

// Compares the size of the field exactly, where ReadBoard ignores extra rows and letters. What the
// letters mean is not looked at here.
bool LevelData::IsValid(bool isProblemLevelV1) const
{
    // A designer's level has version 0 and so never counts as a save.
    if (version <= 0 || (version == 1 && isProblemLevelV1) || state != GameState::Active)
        return false;
    if (!field || std::ssize(*field) != rows)
        return false;
    // A null row fails before it is dereferenced. `cmp_equal` compares by value whatever the signs
    // of the types, so a negative `cols` matches no count.
    return std::ranges::all_of(
        *field, [this](const NullableText& row) { return row && std::cmp_equal(Utf8::Count(*row), cols); });
}

std::vector<std::string> LevelData::Squares(std::string_view row)
{
    std::vector<std::string> squares;
    // Encoding each decoded letter by itself keeps a letter of several bytes in one square.
    for (const char32_t letter : Utf8::Decode(row))
        squares.push_back(Utf8::Encode({&letter, 1}));
    return squares;
}

// Empty text gives no groups. In twos, "1,2,3,4" gives {1,2} and {3,4}, while "1,2,3" opens a
// second group, finds no number to fill it and throws.
template <std::size_t Size>
std::vector<std::array<int, Size>> LevelData::Groups(std::string_view data)
{
    std::vector<std::array<int, Size>> groups;
    const char* next = data.data();
    const char* const end = next + data.size();
    while (next != end) {
        for (int& number : groups.emplace_back()) {
            // Only the first number stands without a comma before it. For the others this also
            // steps over the comma, so that from_chars starts right on the number.
            const bool isSeparated = next == data.data() || (next != end && *next++ == ',');
            // from_chars skips no blanks and takes no plus sign, but it does take a minus. A
            // number too large for an int is an error too, as is a comma with nothing after it.
            const auto [stop, error] = std::from_chars(next, end, number);
            if (!isSeparated || error != std::errc())
                throw Error("\"{}\" is not a list of whole numbers in groups of {}", data, Size);
            next = stop;
        }
    }
    return groups;
}

// The template's body is in this source file, so other files can link only the sizes instantiated
// here.
template std::vector<std::array<int, 2>> LevelData::Groups<2>(std::string_view data);
template std::vector<std::array<int, 5>> LevelData::Groups<5>(std::string_view data);

} // namespace zelkor
