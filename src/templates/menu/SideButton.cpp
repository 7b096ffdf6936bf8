/*
 * Builds the common look of the menus' side buttons and, on request, turns the caption into a
 * countdown. A countdown too wide for the pill loses everything from its first space on: "2d 5h"
 * becomes "2d". Text without a space stays whole.
 */
#include "templates/menu/SideButton.h"

#include "templates/skin/Skin.h"

namespace zelkor::skin {
namespace {

/// Cuts a countdown down to its larger unit where a language's words for two do not fit.
class LargerUnitIfTooWide : public Component {
    void OnFrame() override
    {
        Label& label = GetNode().Get<Label>();
        if (label.Overflows())
            label.SetText(label.Text().substr(0, label.Text().find(' ')));
    }
};

} // namespace

CountdownTimer* SideButtonPiece::Timer() const
{
    // Goes on the label's own node, where it looks for the Label; the timer sits on the pill.
    label.With<LargerUnitIfTooWide>();
    CountdownTimer* timer = pill.With<CountdownTimer>();
    timer->label = label;
    return timer;
}

SideButtonPiece SideButton(Node& parent, std::string_view iconPath, std::string caption)
{
    const auto area = Group(parent, {150, 170});
    SideButtonPiece button{area, area};
    button.disc = Disc(button, kNight, 130).At(0, 16);
    button.icon = Picture(button.disc, iconPath, 116).At(0, 4);
    button.pill = Pill(button, kCream, {172, 50}).At(0, -58);
    button.label = Text(button.pill, std::move(caption), Ink(34), {160, 48});
    // Kept to one line, as the pill is only 50 units high.
    button.label->SetWrapping(false);
    button.badge = Badge(button).At(44, 66).Hidden();
    return button;
}

} // namespace zelkor::skin
