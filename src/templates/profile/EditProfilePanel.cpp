/*
 * Builds the window where the player changes name and avatar. The panel gets the text field, the
 * avatar list and the buttons, while the list gets a template from which its tiles are built. The
 * avatar grid and the hint below it share one scroll, so the hint is reached after the last row.
 */
#include "meta/profile/EditProfilePanel.h"

#include "engine/text/TextField.h"
#include "scheme/profile/ProfileSettingsData.h"
#include "templates/avatars/AvatarPicture.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr float kInnerWidth = 840;
// Four tiles with gaps of 18 take 4 x 184 + 3 x 18 = 790, which fits into the scroll's 840 - 2 x 6
// = 828. A larger tile needs this sum checked again.
constexpr float kTileSide = 184;

void BuildAvatar(Node& root)
{
    const auto item = skin::Place(root).Sized(kTileSide).Tappable<AvatarListItem>();
    skin::Box(item, kWhite, {}, 42).Stretch();
    item->avatar = skin::AvatarPicture(item, kTileSide - 16);

    // Frame and tick hang on one node, so a single switch shows or hides the whole mark.
    const auto selected = skin::Group(item).Stretch().Named("selected");
    // The outline reaches 4 beyond the tile, hence a radius of 42 + 4 = 46 to follow its corners.
    skin::Outline(selected, skin::Green.base, {}, 46, 13).Stretch(-4);
    skin::Icon(selected, "Done", 72).AtBottomRight(22, 22);
    item->selected = selected;
}

void Caption(Node& body, std::string text, float down)
{
    skin::Text(body, std::move(text), skin::Ink(42), {kInnerWidth - 40, 60}).AlignLeft().AtTopLeft(64, down);
}

TextField* BuildNameField(Node& body)
{
    const auto box = skin::Box(body, kWhite, {kInnerWidth, 128}, 36).AtTop(250);
    skin::Outline(box, skin::Purple.light, {}, 36, 6).Stretch();
    skin::Glyph(box, "Pencil", 60).Tinted(skin::Purple.base).AtRight(62);
    const auto hint = skin::Text(box, "#profile_name_hint", skin::Prose(46, skin::kFaintInk), {660, 70});

    const auto field = skin::Group(box).Stretch().Named("nicknameLabel").With<TextField>();
    // The limit comes from the settings data, so the field and the profile cannot drift apart.
    field->rules.characterLimit = ProfileSettingsData::kLongestNickname;
    field->font.weight = FontWeight::ExtraBold;
    field->fontSize = 54;
    field->color = skin::kInk;
    // The pencil is 60 wide with its centre 62 from the right, so it reaches 92 inwards. The
    // padding of 110 keeps typed text clear of it.
    field->padding = {.left = 36, .top = 12, .right = 110, .bottom = 12};
    field->placeholder = hint.AlignLeft().AtLeft(42);
    return field;
}

void BuildEditProfilePanel(Node& root)
{
    auto& panel = root.Add<EditProfilePanel>();
    const auto window = skin::Window(root, "#profile_edit_title", {920, 1250}, skin::Teal);
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;

    Caption(window.body, "#profile_name", 146);
    panel.nicknameLabel = BuildNameField(window.body);

    Caption(window.body, "#profile_avatar", 378);
    const auto scroll = skin::Scroll(skin::Inset(window.body, {kInnerWidth, 570}).AtTop(704), 16, 20).Stretch(6);
    panel.list = skin::Grid(scroll.content, 4, Vec2(kTileSide), {18, 18}).With<AvatarList>();
    panel.list->itemTemplate = {"avatar", BuildAvatar};
    skin::Text(scroll.content, "#profile_avatar_hint", skin::Prose(38, skin::kFaintInk), {740, 110});

    panel.saveBtn = skin::Button(window.body, "#profile_save").AtBottom(140).Named("saveBtn");
}

const TemplateEntry entry{"UI/Profile/EditProfilePanel", BuildEditProfilePanel};

} // namespace
} // namespace zelkor
