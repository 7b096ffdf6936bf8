#include "ui/dialogs/AlertPanel.h"

#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

void BuildAlertPanel(Node& root)
{
    auto& panel = root.Add<AlertPanel>();
    const auto window = skin::Window(root, {}, {880, 640}).WithoutClose();
    panel.headerPlate = window.ribbon;
    panel.headerLabel = window.title;
    panel.textLabel = skin::Text(window.body, {}, skin::Prose(48), {740, 290}).AtTop(240).Named("textLabel");

    const auto button = skin::Button(window.body, "#common_ok").AtBottom(145).Named("btn");
    panel.btn = button;
    panel.btnLabel = button.label;
}

const TemplateEntry entry{"UI/Menu/AlertPanel", BuildAlertPanel};

} // namespace
} // namespace zelkor
