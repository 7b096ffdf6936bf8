#include "templates/skin/Skin.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {
namespace {

void BuildMainMenuPanel(Node& root)
{
    // TODO: the MainMenuPanel component, with its wallet and its buttons.
    root.Add<PanelBehaviour>();
    skin::Backdrop(root);
    skin::Logo(root).AtTop(340);
    skin::BannerStrip(root);
}

const TemplateEntry entry{"UI/Menu/MainMenuPanel", BuildMainMenuPanel};

} // namespace
} // namespace zelkor
