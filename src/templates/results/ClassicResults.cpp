/*
 * Builds the two windows that can end a classic game, one for a new record and one for a plain
 * game over, and registers both at load. They share the score well and the retry button, which one
 * helper makes and stores in the common base panel. The record celebrates on its stage, while the
 * game over puts a fallen tower there and adds a row with the best score.
 */
#include "level/results/ClassicResultPanel.h"
#include "templates/results/ResultTemplates.h"

namespace zelkor {
namespace {

// Takes the base class, so that both panels get their score label and retry button here. The label
// starts empty.
void BuildScoreAndRetry(Node& card, ClassicResultPanel& panel, std::string caption, const skin::TextStyle& style)
{
    const auto well = skin::Inset(card, {850, 300}).AtTop(266);
    skin::Text(well, std::move(caption), skin::Prose(46), {780, 70}).AtTop(58);
    panel.scoreLabel = skin::Text(well, {}, style, {640, 200}).At(0, -38).Named("scoreLabel");

    const auto retry = skin::Button(card, "#result_new_game", skin::Green, {640, 168}).WithGlyph("Retry");
    panel.retryBtn = retry.AtBottom(150).Named("retryBtn");
}

/// A tower of blocks that has come down.
void BuildRubble(Node& stage)
{
    struct Block {
        const char* hue;
        Vec2 place;
        float tilt;
    };
    constexpr Block kBlocks[] = {
        {"Teal", {-262, -156}, 14}, {"Blue", {-88, -170}, 0},  {"Green", {66, -170}, 0},   {"Orange", {246, -150}, -24},
        {"Red", {-104, -16}, 5},    {"Purple", {74, -4}, -15}, {"Yellow", {-22, 162}, 22},
    };

    skin::Glow(stage, 1000, skin::Purple.base.WithAlpha(0.55f));
    for (const Block& block : kBlocks) {
        const auto picture = skin::Picture(stage, std::string("UI/Level/Cells/") + block.hue, 154);
        picture.At(block.place.x, block.place.y).Rotated(block.tilt);
    }
    // The last child is the block added last, the yellow one at the top of the heap. Anything
    // added to the stage between the loop and this line would hover in its place.
    skin::Hover(*stage.Children().back());
}

void BuildClassicRecordPanel(Node& root)
{
    auto& panel = root.Add<ClassicRecordPanel>();
    ResultSky(root);
    const auto window = ResultCard(root, "#result_record_title", skin::Orange, 700);
    BuildScoreAndRetry(window.card, panel, "#result_record_hint", skin::Number(156));
    Celebrate(window.stage, "Crown");
}

void BuildClassicGameOverPanel(Node& root)
{
    auto& panel = root.Add<ClassicGameOverPanel>();
    ResultSky(root);
    const auto window = ResultCard(root, "#result_game_over", skin::Purple, 830);
    BuildRubble(window.stage);
    BuildScoreAndRetry(window.card, panel, "#result_score", skin::Ink(150));

    // The well is placed from the card's top and the retry button from its bottom, so the 130
    // units that this card has over the record's 700 open up between them for this row.
    const auto best = skin::Row(window.card, 20).AtTop(500);
    skin::Icon(best, "Crown", 92);
    skin::Text(best, "#result_best", skin::Prose(50, skin::kFaintInk), {340, 80}).Snug();
    panel.bestScoreLabel = skin::Text(best, {}, skin::Ink(64), {340, 90}).Snug().Named("bestScoreLabel");
}

const TemplateEntry recordEntry{"UI/Classic/ClassicRecordPanel", BuildClassicRecordPanel};
const TemplateEntry gameOverEntry{"UI/Classic/ClassicGameOverPanel", BuildClassicGameOverPanel};

} // namespace
} // namespace zelkor
