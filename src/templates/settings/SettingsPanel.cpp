/*
 * Builds the settings window and registers it at load. A column in the window holds a well of
 * three switches, a well of four links and the version line, and the panel receives a pointer to
 * each button. The window has no height of its own: whenever the column changes size, a component
 * on it resizes the window to match.
 */
#include "meta/settings/SettingsPanel.h"

#include "cheats/DebugActivator.h"
#include "core/utils/AssetsUtils.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr float kWindowWidth = 900;
constexpr Vec2 kRowSize{740, 132};
constexpr float kGap = 18;
constexpr float kAboveColumn = 116;
constexpr float kBelowColumn = 24;

/// Keeps the window as high as its column, some of whose buttons come and go.
class WindowFitter : public Component {
    // This has to sit on a direct child of the window's body, as it resizes the parent. A column
    // 1000 units high gives a window of 116 + 1000 + 24 = 1140.
    void OnResize() override { GetNode().Parent()->SetHeight(kAboveColumn + GetNode().Size().y + kBelowColumn); }
};

/// The whole row is the button, and the switch only shows its state.
skin::Piece<TapHandler> SwitchRow(Node& parent, std::string_view glyph, std::string text, Image*& image)
{
    const auto row = skin::ListRow(parent, glyph, std::move(text), kRowSize, 220);
    // The switch is drawn as on, whatever the setting is. The image goes back through the
    // reference so that the panel can swap its sprite.
    image = skin::Picture(row, "UI/Skin/ToggleOn").AtRight(118, 5);
    return row.Tappable();
}

void BuildSwitches(Node& parent, SettingsPanel& panel)
{
    const auto well = skin::Inset(parent).With<LineLayout>(LineLayout::Direction::Column, kGap);
    well->padding = Insets::All(26);
    // The well takes its size from its rows: three of 132, two gaps of 18 and 26 of padding at
    // both ends make 484 units.
    well.With<SizeFitter>();

    panel.soundBtn = SwitchRow(well, "Sound", "#settings_sound", panel.soundImage).Named("soundBtn");
    panel.musicBtn = SwitchRow(well, "Music", "#settings_music", panel.musicImage).Named("musicBtn");
    panel.hapticsBtn = SwitchRow(well, "Vibration", "#settings_haptics", panel.hapticsImage).Named("hapticsBtn");
    // The three switches look alike, so one pair of sprites serves them all.
    panel.soundOnSprite = panel.musicOnSprite = panel.hapticsOnSprite =
        &AssetsUtils::GetAsset<Sprite>("UI/Skin/ToggleOn");
    panel.soundOffSprite = panel.musicOffSprite = panel.hapticsOffSprite =
        &AssetsUtils::GetAsset<Sprite>("UI/Skin/ToggleOff");
}

/// The ways out of the game: equal in rank, so they are rows with a glyph and an arrow rather than coloured buttons.
skin::Piece<TapHandler> LinkRow(Node& parent, std::string text, std::string_view glyph)
{
    const auto row = skin::ListRow(parent, glyph, std::move(text), kRowSize, 110);
    skin::Glyph(row, "Next", 56).Tinted(skin::kFaintInk).AtRight(70, 5);
    return row.Tappable();
}

void BuildLinks(Node& parent, SettingsPanel& panel)
{
    const auto well = skin::Inset(parent).With<LineLayout>(LineLayout::Direction::Column, kGap);
    well->padding = Insets::All(26);
    // With four rows the same sum gives 634 units, and less when the panel hides one.
    well.With<SizeFitter>();

    panel.langBtn = LinkRow(well, "#settings_language", "Globe").Named("langBtn");
    panel.writeBtn = LinkRow(well, "#settings_support", "Mail").Named("writeBtn");
    panel.privacyBtn = LinkRow(well, "#settings_privacy", "Document").Named("privacyBtn");
    panel.gdprBtn = LinkRow(well, "#settings_gdpr", "Shield").Named("gdprBtn");
}

void BuildSettingsPanel(Node& root)
{
    auto& panel = root.Add<SettingsPanel>();
    const auto window = skin::Window(root, "#settings_title", {kWindowWidth, 0});
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;
    // A bare group draws nothing, so this lies unseen across the whole ribbon.
    skin::Group(window.ribbon).Stretch().With<DebugActivator>().Named("debugActivator");

    // The pivot is on the column's top edge, which therefore stays 116 units below the window's
    // top while the column grows downwards.
    const auto column = skin::Column(window.body, kGap + 8).Pivoted(0.5f, 1).AtTop(kAboveColumn);
    column.With<WindowFitter>();
    BuildSwitches(column, panel);
    BuildLinks(column, panel);

    // Starts without text. The panel gets both the tappable area and the label inside it.
    const auto version = skin::Link(column, {}, skin::Prose(36, skin::kFaintInk)).Named("versionBtn");
    panel.versionBtn = version;
    panel.version = version.label.Named("version");
}

const TemplateEntry entry{"UI/Menu/SettingsPanel", BuildSettingsPanel};

} // namespace
} // namespace zelkor
