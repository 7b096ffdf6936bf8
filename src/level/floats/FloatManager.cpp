/*
 * Builds each float from a template of the current level's theme, places it under the given parent
 * and only then calls its Show. That order matters, because the floats move on from the position
 * they were given. Nothing is kept here: once shown, a float runs and ends by itself.
 */
#include "level/floats/FloatManager.h"

#include <fmt/core.h>

#include "core/utils/TransformExtensions.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/floats/Floats.h"

namespace zelkor {
namespace {

const LevelTheme& Theme()
{
    return *LevelPanel::instance->theme;
}

template <class Float>
Float& Make(const Template& recipe, Node& parent, Vec2 position)
{
    auto& view = recipe.Instantiate<Float>(parent);
    FloatManager::Place(view.GetNode(), parent, position);
    return view;
}

} // namespace

void FloatManager::ComboUp(int multiplier, Node& parent, Vec2 startPosition)
{
    Make<ComboFloat>(Theme().comboFloatTemplate, parent, startPosition).Show(multiplier);
}

void FloatManager::CheerUp(int linesCount, Node& parent, Vec2 startPosition)
{
    // The theme's cheers are looked up by name, so two lines ask for "clear_2".
    Make<CheerFloat>(Theme().cheerFloatTemplate, parent, startPosition).Show(fmt::format("clear_{}", linesCount));
}

void FloatManager::ScoreUp(int points, Node& parent, Vec2 startPosition)
{
    Make<ScoreFloat>(Theme().scoreFloatTemplate, parent, startPosition).Show(points);
}

void FloatManager::FullEmptyUp(Node& parent, Vec2 /*startPosition*/)
{
    Make<CheerFloat>(Theme().cheerFloatTemplate, parent, {0, 0}).Show("empty_field");
}

void FloatManager::Record(Node& parent)
{
    Make<RecordFloat>(Theme().recordFloatTemplate, parent, {0, 0}).Show();
}

void FloatManager::Place(Node& view, Node& parent, Vec2 startPosition)
{
    // Place is public and also takes a view that hangs elsewhere; one already under this parent is
    // not attached again.
    if (view.Parent() != &parent)
        view.SetParent(parent);
    view.SetLocalPosition(startPosition).SetScale(1).SetRotation(0);
    // Comes last, as it has to judge the final position and scale.
    TransformExtensions::MoveToFitOnScreen(view);
}

} // namespace zelkor
