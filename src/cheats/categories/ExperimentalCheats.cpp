/*
 * Adds one button for each of a few hand-made levels, to try out goals and modifiers without
 * touching the adventure's progress here. MakeSamples describes the levels, and a button's press
 * has Play turn its sample into level data, close the open screens and start it in adventure mode.
 */
#include "cheats/categories/Categories.h"
#include "level/LevelPanel.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

struct SampleLevel {
    std::string name;
    std::vector<GoalData> goals;
    std::vector<NullableText> field;
    std::vector<CellModifierData> modifiers;
    // Stays 0 for every sample but the bonus level, and Play tests it to decide about the items.
    int extraRules = 0;
};

std::vector<SampleLevel> MakeSamples()
{
    const char* blank = "        ";
    // All the fields are eight rows of eight characters. That gives 64 cells, which the "Bubbles"
    // sample relies on for its modifier of 64 characters and its goal of 64.
    const std::vector<NullableText> empty(8, blank);
    const std::vector<NullableText> corners{"2      2", blank, blank, blank, blank, blank, blank, "2      2"};
    return {
        {"Bubbles",
         {{"bubbles", 0, 64}},
         {blank, " g    g ", blank, "   yy   ", blank, "  p  p  ", blank, "p      p"},
         {{"bubbles", std::string(64, '.')}}},
        {"Rocks", {{"rocks", 0, 30}}, corners, {{"rocks", "3,3,2,2,99"}}},
        {"Rocks 3x3", {{"rocks", 0, 30}}, empty, {{"rocks", "0,0,3,3,99"}}},
        {"Rocks 3x2 2x3", {{"rocks", 0, 30}}, empty, {{"rocks", "0,0,2,3,33,5,0,3,2,33,6,5,2,3,33,0,6,3,2,33"}}},
        {"Time pressing", {{"timepressing", 0, 240}, {"score", 0, 500}}, corners, {}},
        {"Bonus Level",
         {{"timepressing", 0, 30}, {"bonusbucks", 0, 99}},
         {" bbbbbb ", "ggg  ggg", " rrrrrr ", blank, blank, " rrrrrr ", "ggg  ggg", " bbbbbb "},
         {{"bucks", "4,0,5,0,4,7,5,7"}},
         ExtraRules::BonusLevel},
    };
}

void Play(const SampleLevel& sample)
{
    // Only these four parts are filled in; whatever else a level holds keeps its default.
    LevelData level;
    level.goals = sample.goals;
    level.field = sample.field;
    level.modifiers = sample.modifiers;
    level.extraRules = sample.extraRules;

    // The level takes the place of the screen from which the settings were opened.
    for (Panel* screen : {&UI::mainMenuPanel, &UI::adventureMenuPanel, &UI::levelPanel})
        screen->Close();
    // Items are mixed into fresh levels only, and only the bonus level wants them.
    const bool isFromCache = sample.extraRules != ExtraRules::BonusLevel;
    LevelPanel::Show(level, isFromCache, GameMode::Adventure);
    Admin::Hide();
    UI::settingsPanel.Close();
}

} // namespace

void ExperimentalCheats::AddCheats()
{
    // The binding copies the sample, because the list is destroyed once the loop ends, while the
    // buttons are pressed later.
    for (const SampleLevel& sample : MakeSamples())
        Admin::AddAction("Experimental", sample.name, std::bind_front(Play, sample));
}

} // namespace zelkor
