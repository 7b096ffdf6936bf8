#include "level/LevelTheme.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace zelkor {

namespace {

template <class Entry>
const Entry& Named(const std::vector<Entry>& entries, std::string_view name, std::string_view kind)
{
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end())
        throw Error("The level theme has no {} \"{}\"", kind, name);
    return *found;
}

} // namespace

const CellTheme& LevelTheme::GetCellTheme(std::string_view name) const
{
    return Named(cells, name, "cell");
}

const GoalTheme& LevelTheme::GetGoalTheme(std::string_view name) const
{
    return Named(goals, name, "goal");
}

const GemTheme& LevelTheme::GetGemTheme(std::string_view name) const
{
    return Named(gems, name, "gem");
}

const CheerTheme& LevelTheme::GetCheerTheme(std::string_view name) const
{
    return Named(cheers, name, "cheer");
}

const RockTheme* LevelTheme::FindRockTheme(int cols, int rows) const
{
    const auto found = std::ranges::find_if(
        rockTemplates, [=](const RockTheme& rock) { return rock.cols == cols && rock.rows == rows; });
    return found == rockTemplates.end() ? nullptr : &*found;
}

Color LevelTheme::GetComboColor(int multiplier) const
{
    const int last = int(comboColors.size()) - 1;
    return comboColors.at(std::size_t(std::max(0, std::min(multiplier, last))));
}

} // namespace zelkor
