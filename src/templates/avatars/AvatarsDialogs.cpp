/*
 * Builds the avatar event's four windows: start, rules, unlock and finish. Each builder adds its
 * panel component to the root, draws a skin window and stores in the panel the pieces it has to
 * fill or listen to. Labels created empty are left for the panel to write. The unlock and finish
 * windows share Spotlight and FramedAvatar, so their prizes look alike.
 */
#include "meta/avatars/AvatarsFinishPanel.h"
#include "meta/avatars/AvatarsRulesPanel.h"
#include "meta/avatars/AvatarsStartPanel.h"
#include "meta/avatars/AvatarsUnlockPanel.h"
#include "templates/avatars/AvatarTiles.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

void BuildStartPanel(Node& root)
{
    auto& panel = root.Add<AvatarsStartPanel>();
    const auto window = skin::Window(root, "#avatars_start_title", {940, 1240});
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;

    const auto card = skin::Box(window.body, kWhite, {840, 610}, 44).AtTop(420);
    // The card itself is given as `bg`, so the panel can reach the ground behind the cover.
    panel.bg = card;
    panel.cover = skin::Photo(card, {812, 452}, 32).AtTop(240);
    panel.header = skin::Text(card, {}, skin::Title(62), {780, 90}).AtBottom(88).Named("header");
    panel.timer = skin::TimerPill(card, 300).AtBottom(-4).Named("timer");

    const auto hint = skin::Inset(window.body, {840, 190}).AtTop(884);
    skin::Icon(hint, "Chest", 150).AtLeft(112, 4);
    skin::Icon(hint, "Key", 92).AtLeft(58, -38);
    skin::Text(hint, "#avatars_start_desc", skin::Prose(38), {600, 170}).AlignLeft().AtLeft(214);

    const auto play = skin::Button(window.body, {}, skin::Green, {560, 156}).AtBottom(140).Named("continueBtn");
    panel.continueBtn = play;
    // The button is created without words, and its own label doubles as the panel's level label.
    panel.levelLabel = play.label;
}

void BuildRulesPanel(Node& root)
{
    // The distance between the middles of two rows. Rows are 212 tall, so 24 units stay free
    // between them.
    constexpr float kPitch = 236;
    const std::pair<std::string, const char*> rules[] = {
        {skin::IconPath("Key"), "#avatars_rules_keys"},     {skin::IconPath("Chest"), "#avatars_rules_chests"},
        {skin::IconPath("Jigsaw"), "#avatars_rules_parts"}, {"UI/Avatars/DuplicateChest", "#avatars_rules_duplicates"},
        {skin::IconPath("Crown"), "#avatars_rules_main"},
    };

    const auto window = skin::Window(root, "#avatars_rules_title", {940, 1350});
    root.Add<AvatarsRulesPanel>().closeBtn = window.closeBtn;
    // The middle of the first row. The fifth stands at 224 + 4 * 236 = 1168 and ends at 1274, so a
    // sixth would not fit in a window 1350 tall.
    float down = 224;
    for (const auto& [icon, text] : rules) {
        const auto row = skin::Inset(window.body, {840, 212}).AtTop(down);
        skin::Picture(skin::Disc(row, kWhite.WithAlpha(0.7f), 172).AtLeft(110), icon, 136);
        skin::Text(row, text, skin::Prose(40), {590, 190}).AlignLeft().AtLeft(224);
        down += kPitch;
    }
}

/// An avatar in the light, as a prize. Returns where it stands.
skin::Piece<Node> Spotlight(Node& stage, Color light)
{
    // Order matters: the glow and the rays go behind the frame, and the sparkles in front of it.
    // Only the frame pops in, so the light is there before the prize.
    skin::Glow(stage, 620, light.WithAlpha(0.7f));
    skin::Rays(stage, 640, light);
    const auto frame = skin::Group(stage);
    skin::PopIn(frame, 0.15f);
    skin::Sparkles(stage, {620, 520});
    return frame;
}

void BuildUnlockPanel(Node& root)
{
    auto& panel = root.Add<AvatarsUnlockPanel>();
    const auto window = skin::Window(root, "#avatars_unlock_title", {880, 1080});
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;
    // Built from the inside out: a group in the window, the light on it, then the framed avatar on
    // the node that Spotlight returns.
    panel.avatar = FramedAvatar(Spotlight(skin::Group(window.body).AtTop(400), skin::Yellow.base), 420);
    skin::Text(window.body, "#avatars_unlock_desc", skin::Prose(42), {760, 120}).AtTop(760);
    panel.selectBtn = skin::Button(window.body, "#avatars_select").AtBottom(140).Named("selectBtn");
}

void BuildFinishPanel(Node& root)
{
    constexpr float kSide = 420;
    auto& panel = root.Add<AvatarsFinishPanel>();
    const auto window = skin::Window(root, "#avatars_complete_title", {940, 1260}, skin::Orange);
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;

    const auto stage = skin::Box(window.body, kWhite, {840, 660}, 44).AtTop(446);
    panel.bg = stage;
    // Moves the frame alone; the light stays in the middle of the stage.
    const auto frame = Spotlight(stage, skin::Yellow.light).At(0, -10);
    panel.avatar = FramedAvatar(frame, kSide);
    // Added after the avatar so that it lies over the frame's corner. For a side of 420 it is
    // about 176 units wide, 176 to the left and 193 up.
    Crown(frame, kSide);

    panel.collectionLabel =
        skin::Text(window.body, {}, skin::Prose(42), {820, 190}).AtTop(900).Named("collectionLabel");
    panel.selectBtn = skin::Button(window.body, "#avatars_select").AtBottom(140).Named("selectBtn");
    // Hangs from the root and is made after the window, so it falls in front of it.
    skin::Confetti(root).At(0, 200);
}

const TemplateEntry entries[] = {
    {"UI/Avatars/AvatarsStartPanel", BuildStartPanel},
    {"UI/Avatars/AvatarsRulesPanel", BuildRulesPanel},
    {"UI/Avatars/AvatarsUnlockPanel", BuildUnlockPanel},
    {"UI/Avatars/AvatarsFinishPanel", BuildFinishPanel},
};

} // namespace
} // namespace zelkor
