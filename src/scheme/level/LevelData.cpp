#include "scheme/level/LevelData.h"

#include <algorithm>

#include "core/json/RecordFormatter.h"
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

bool LevelData::IsValid(bool isProblemLevelV1) const
{
    if (version <= 0 || (version == 1 && isProblemLevelV1) || state != GameState::Active)
        return false;
    if (!field || std::ssize(*field) != rows)
        return false;
    return std::ranges::all_of(
        *field, [this](const NullableText& row) { return row && std::cmp_equal(Utf8::Count(*row), cols); });
}

std::vector<std::string> LevelData::Squares(std::string_view row)
{
    std::vector<std::string> squares;
    for (const char32_t letter : Utf8::Decode(row))
        squares.push_back(Utf8::Encode({&letter, 1}));
    return squares;
}

} // namespace zelkor
