#pragma once

#include <string>

#include "templates/skin/Buttons.h"

/// What a whole screen stands on. Those that take `root` make it fill the screens' layer, and keep the pointer from
/// the screens below.
namespace zelkor::skin {

/// Stretches a band past the sides of the layer, to those of any window.
constexpr Insets kPastTheSides = Insets::Sides(-4000, 0);

/// The night sky and its drifting blocks, over the whole window however wide that is.
Piece<Image> Backdrop(Node& root);

/// Darkens the whole window, fading in. It is the `outside` of a screen.
Piece<TapHandler> Dimmer(Node& root, float alpha = 0.78f);

/// The dark band at the foot of the window on which the banner lies.
Piece<Image> BannerStrip(Node& parent);

/// The game's name in six tiles, 920 by 200 units, which hop when tapped.
Piece<TapHandler> Logo(Node& parent);

struct RibbonPiece : Placeable<RibbonPiece, Image> {
    using Placeable::Placeable;

    TextPiece label;
};

/// A title on a ribbon, 148 units high.
RibbonPiece Ribbon(Node& parent, std::string text, const Hue& hue = Purple, float width = 680);

struct WindowParts {
    WindowParts WithoutClose() const;
    WindowParts WithoutTitle() const;

    Piece<TapHandler> outside;
    /// The ribbon covers its top 80 units, and the lip its lowest 18.
    Piece<Image> body;
    RibbonPiece ribbon;
    TextPiece title;
    ButtonPiece closeBtn;
};

/// A cream window that pops in over the dimmed screen. It can be up to 1000 by 1560 units.
WindowParts Window(Node& root, std::string title, Vec2 size, const Hue& hue = Purple);

struct PageParts {
    Piece<Node> header;
    TextPiece title;
    ButtonPiece backBtn;
    /// All between the header and the banner.
    Piece<Node> body;
    Piece<Image> bannerStrip;
};

/// A screen of its own on the night sky.
PageParts Page(Node& root, std::string title);

} // namespace zelkor::skin
