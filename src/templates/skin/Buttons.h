#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "templates/skin/Pictures.h"
#include "templates/skin/Texts.h"
#include "ui/components/SwapSpriteButton.h"
#include "ui/components/TabBar.h"

/// What can be pressed. Give a button its size when making it, since its text and corners follow from that. None plays
/// a sound: its screen does. For a class of one's own that derives from TapHandler, go on with `.With<ThatClass>()`.
namespace zelkor::skin {

struct ButtonPiece : Placeable<ButtonPiece, SwapSpriteButton> {
    using Placeable::Placeable;

    /// Before the text: a sprite by its path, a white glyph by its name, or the mark of a rewarded video.
    ButtonPiece WithIcon(std::string_view path) const;
    ButtonPiece WithGlyph(std::string_view name) const;
    ButtonPiece WithVideo() const { return WithGlyph("Video"); }
    /// After the text: the item's icon and the label `price`.
    ButtonPiece WithPrice(std::string amount = {}, std::string_view item = "bucks") const;

    /// What sinks with the button; anything else that it shows goes here.
    Piece<Node> face;
    TextPiece label;
    Piece<Image> icon;
    TextPiece price;
    Hue hue{};
};

ButtonPiece Button(Node& parent, std::string text, const Hue& hue = Green, Vec2 size = {520, 156});
/// With nothing on its face.
ButtonPiece BlankButton(Node& parent, const Hue& hue, Vec2 size);
/// A square or a round button that shows a glyph. However small it is drawn, it is easy to hit.
ButtonPiece IconButton(Node& parent, std::string_view glyph, const Hue& hue = Quiet, float side = 112);
ButtonPiece RoundButton(Node& parent, std::string_view glyph, const Hue& hue = Red, float side = 100);

struct LinkPiece : Placeable<LinkPiece, TapHandler> {
    using Placeable::Placeable;

    TextPiece label;
};

/// Bare words that can be tapped, for the way out that should not compete with the main button.
LinkPiece Link(Node& parent, std::string text, const TextStyle& style = Prose(42, kFaintInk), float width = 520);

struct TogglePiece : Placeable<TogglePiece, TapHandler> {
    using Placeable::Placeable;

    Piece<Image> image;
    const Sprite* onSprite = nullptr;
    const Sprite* offSprite = nullptr;
};

/// A switch, 168 units wide. It keeps no state: its screen gives the image one of the two sprites.
TogglePiece Toggle(Node& parent, bool isOn = true);

struct TabCaption {
    std::string id;
    std::string text;
};

/// A bar of equal tabs, each named "<id>Tab". None is selected until the screen calls Init.
Piece<TabBar> Tabs(Node& parent, std::initializer_list<TabCaption> captions, float width = 760);
/// One tab alone, for a screen that does its own switching.
Piece<StandardTabItem> Tab(Node& parent, const TabCaption& caption, Vec2 size);

} // namespace zelkor::skin
