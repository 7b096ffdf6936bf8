/*
 * Builds an alert window with a ribbon, picture, text and one button, and hands the panel those
 * parts whose content it may change.
 */
#include "ui/dialogs/AlertPanel.h"

#include "engine/graphics/Sprite.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

void BuildAlertPanel(Node& root)
{
    auto& panel = root.Add<AlertPanel>();
    const auto window = skin::Window(root, {}, {880, 840}).WithoutClose();
    panel.headerPlate = window.ribbon;
    panel.headerLabel = window.title;
    panel.picture = skin::Picture(window.body, "UI/Alert/Puzzled").AtTop(220).Named("picture");
    // The first sprite is the one the picture starts with; the panel gets them as a plain list, so
    // their order matters.
    panel.moodSprites = {&Sprite::Get("UI/Alert/Puzzled"), &Sprite::Get("UI/Alert/Glad")};
    panel.textLabel = skin::Text(window.body, {}, skin::Prose(46), {760, 250}).AtTop(480).Named("textLabel");

    const auto button = skin::Button(window.body, "#common_ok").AtBottom(145).Named("btn");
    panel.btn = button;
    panel.btnLabel = button.label;
}

const TemplateEntry entry{"UI/Menu/AlertPanel", BuildAlertPanel};

} // namespace
} // namespace zelkor
