#pragma once

#include <string>
#include <string_view>

#include "templates/skin/Widgets.h"

namespace zelkor::skin {

/// The look of a menu's event or offer button: an icon on a dark disc, a caption on a pill below, and a badge.
///
///     const auto look = skin::SideButton(parent, skin::IconPath("Piggy")).Named("piggyBtn");
///     const auto button = look.Tappable<PiggyBtn>();
///     button->bucksLabel = look.label;
struct SideButtonPiece : Placeable<SideButtonPiece, Node> {
    using Placeable::Placeable;

    /// Makes the caption a countdown.
    CountdownTimer* Timer() const;

    Piece<Image> disc;
    Piece<Image> icon;
    Piece<Image> pill;
    /// Holds about seven characters.
    TextPiece label;
    /// Hidden until someone shows it.
    TagPiece badge;
};

SideButtonPiece SideButton(Node& parent, std::string_view iconPath, std::string caption = {});

} // namespace zelkor::skin
