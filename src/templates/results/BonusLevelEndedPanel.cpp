/*
 * Builds the window shown when a bonus level ends and registers it under its template path at
 * load. The builder lays out the sky, the card, the well of won items and a column with two
 * buttons, and hands the panel the nodes it works with. A small component on that column then
 * compares frames and recolours the take button whenever the double button disappears or returns.
 */
#include "level/results/BonusLevelEndedPanel.h"

#include "templates/bank/BundleParts.h"
#include "templates/results/ResultTemplates.h"

namespace zelkor {
namespace {

/// Green is the one main action: the second, orange button of the column turns green while the first is away.
class MainWhenAlone : public Component {
public:
    Node* partner = nullptr;
    skin::ButtonPiece second;
    skin::ButtonPiece main;

private:
    void OnFrame() override
    {
        const bool alone = !partner->IsActive();
        // The work is done only when the answer flips. As isAlone starts false, the orange look
        // from the builder stands until the partner first goes inactive.
        if (alone == isAlone)
            return;
        isAlone = alone;
        const skin::ButtonPiece& look = alone ? main : second;
        SwapSpriteButton& button = *second;
        button.normalSprite = look->normalSprite;
        button.pressedSprite = look->pressedSprite;
        button.graphic->SetSprite(button.normalSprite);
        second.label->SetOutline({.color = look.hue.dark}).SetShadow({.color = look.hue.dark});
    }

    bool isAlone = false;
};

void BuildBonusLevelEndedPanel(Node& root)
{
    auto& panel = root.Add<BonusLevelEndedPanel>();
    ResultSky(root);
    const auto window = ResultCard(root, "#result_bonus_title", skin::Purple, 900);
    skin::Text(window.card, "#result_bonus_hint", skin::Prose(46), {820, 70}).AtTop(130);

    const auto well = skin::Inset(window.card, {850, 300}).AtTop(330);
    panel.items = skin::BundleItems(well, 116).Scaled(1.5f);
    const auto nothing = skin::Group(well);
    skin::Picture(nothing, "UI/Results/Sad").At(-270, 0);
    skin::Text(nothing, "#result_bonus_empty", skin::Prose(44), {500, 240}).At(120, 0);
    // The picture and the text share one group, so the item list has a single node to treat as its
    // empty state.
    panel.items->emptyContainer = nothing;

    const auto buttons = skin::Column(window.card, 22).AtBottom(219);
    const auto twice = skin::Button(buttons, "#result_bonus_double", skin::Green, {640, 160}).WithVideo();
    skin::Badge(twice, "×2").AtTopRight(24, 8).Scaled(1.3f);
    panel.doubleBtn = twice.Named("doubleBtn");
    const auto take = skin::Button(buttons, "#result_bonus_take", skin::Orange, {640, 148});
    panel.takeBtn = take.Named("takeBtn");
    // It sits on the column and not on the double button, so it goes on running while that button
    // is inactive.
    auto& lone = buttons.GetNode().Add<MainWhenAlone>();
    lone.partner = &twice.GetNode();
    lone.second = take;
    lone.main = twice;
    Celebrate(window.stage, "ChestOpen");
}

const TemplateEntry entry{"UI/Adventure/BonusLevelEndedPanel", BuildBonusLevelEndedPanel};

} // namespace
} // namespace zelkor
