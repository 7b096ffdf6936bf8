#include "meta/settings/SettingsPanel.h"

#include "cheats/DebugActivator.h"
#include "core/utils/AssetsUtils.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr float kWindowWidth = 900;
constexpr Vec2 kRowSize{740, 132};
constexpr Vec2 kButtonSize{740, 124};
constexpr float kGap = 18;
constexpr float kAboveColumn = 116;
constexpr float kBelowColumn = 24;

/// Keeps the window as high as its column, some of whose buttons come and go.
class WindowFitter : public Component {
    void OnResize() override { GetNode().Parent()->SetHeight(kAboveColumn + GetNode().Size().y + kBelowColumn); }
};

/// The whole row is the button, and the switch only shows its state.
skin::Piece<TapHandler> SwitchRow(Node& parent, std::string_view glyph, std::string text, Image*& image)
{
    const auto row = skin::ListRow(parent, glyph, std::move(text), kRowSize, 220);
    image = skin::Picture(row, "UI/Skin/ToggleOn").AtRight(118, 5);
    return row.Tappable();
}

void BuildSwitches(Node& parent, SettingsPanel& panel)
{
    const auto well = skin::Inset(parent).With<LineLayout>(LineLayout::Direction::Column, kGap);
    well->padding = Insets::All(26);
    well.With<SizeFitter>();

    panel.soundBtn = SwitchRow(well, "Sound", "#settings_sound", panel.soundImage).Named("soundBtn");
    panel.musicBtn = SwitchRow(well, "Music", "#settings_music", panel.musicImage).Named("musicBtn");
    panel.hapticsBtn = SwitchRow(well, "Vibration", "#settings_haptics", panel.hapticsImage).Named("hapticsBtn");
    panel.soundOnSprite = panel.musicOnSprite = panel.hapticsOnSprite =
        &AssetsUtils::GetAsset<Sprite>("UI/Skin/ToggleOn");
    panel.soundOffSprite = panel.musicOffSprite = panel.hapticsOffSprite =
        &AssetsUtils::GetAsset<Sprite>("UI/Skin/ToggleOff");
}

void BuildSettingsPanel(Node& root)
{
    auto& panel = root.Add<SettingsPanel>();
    const auto window = skin::Window(root, "#settings_title", {kWindowWidth, 0});
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;
    skin::Group(window.ribbon).Stretch().With<DebugActivator>().Named("debugActivator");

    const auto column = skin::Column(window.body, kGap + 4).Pivoted(0.5f, 1).AtTop(kAboveColumn);
    column.With<WindowFitter>();
    BuildSwitches(column, panel);

    const auto button = [&](std::string text, std::string_view glyph, const skin::Hue& hue) {
        return skin::Button(column, std::move(text), hue, kButtonSize).WithGlyph(glyph);
    };
    panel.langBtn = button("#settings_language", "Globe", skin::Blue).Named("langBtn");
    panel.writeBtn = button("#settings_support", "Mail", skin::Teal).Named("writeBtn");
    panel.privacyBtn = button("#settings_privacy", "Document", skin::Quiet).Named("privacyBtn");
    panel.gdprBtn = button("#settings_gdpr", "Shield", skin::Quiet).Named("gdprBtn");

    const auto version = skin::Link(column, {}, skin::Prose(36, skin::kFaintInk)).Named("versionBtn");
    panel.versionBtn = version;
    panel.version = version.label.Named("version");
}

const TemplateEntry entry{"UI/Menu/SettingsPanel", BuildSettingsPanel};

} // namespace
} // namespace zelkor
