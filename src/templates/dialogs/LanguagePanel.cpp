/*
 * Builds the language window: a two-column grid whose rows come from a template, and an OK button.
 */
#include "ui/dialogs/LanguagePanel.h"

#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr Vec2 kRowSize{392, 124};

void BuildRow(Node& root)
{
    const auto row = skin::Place(root).Sized(kRowSize.x, kRowSize.y).Tappable<LangListItem>();
    skin::Card(row).Stretch();
    row->label = skin::Text(row, {}, skin::Ink(44), {270, 90}).AlignLeft().AtLeft(34, 5);
    skin::Disc(row, skin::kSand, 52).AtRight(52, 5);

    // Outline and tick share one node, so a single switch shows or hides both. The tick sits
    // exactly on the sand disc, which stays as the empty mark.
    const auto checkMark = skin::Group(row).Stretch().Named("checkMark");
    skin::Outline(checkMark, skin::Green.base, {}, 36, 7).Stretch();
    skin::Icon(checkMark, "Done", 72).AtRight(52, 5);
    row->checkMark = checkMark;
}

void BuildLanguagePanel(Node& root)
{
    auto& panel = root.Add<LanguagePanel>();
    panel.langs = {{"en", "English"},   {"ru", "Русский"},  {"br", "Português"}, {"jp", "日本語"},
                   {"ko", "한국어"},    {"de", "Deutsch"},  {"fr", "Français"},  {"es", "Español"},
                   {"in", "Indonesia"}, {"it", "Italiano"}, {"pl", "Polski"}};

    const auto window = skin::Window(root, "#language_title", {940, 1290}).WithoutClose();
    const auto well = skin::Inset(window.body, {856, 896}).AtTop(566);
    // Two columns take 2 * 392 + 20 = 804 of the well's 856 units. Eleven languages make six rows,
    // 6 * 124 + 5 * 20 = 844 of 896. A twelfth fits as well; a thirteenth would need a seventh row
    // and overflow the well.
    panel.list = skin::Grid(well, 2, kRowSize, {20, 20}).With<LangList>();
    panel.list->itemTemplate = {"language", BuildRow};
    panel.okBtn = skin::Button(window.body, "#common_ok").AtBottom(145).Named("okBtn");
}

const TemplateEntry entry{"UI/Menu/LanguagePanel", BuildLanguagePanel};

} // namespace
} // namespace zelkor
