#pragma once

/// The kit from which every screen is built. A maker takes the parent first and returns a piece (Piece.h), which is
/// placed in a chain of calls and then stored in a field or built upon:
///
///     auto& panel = root.Add<ChestPanel>();
///     const auto window = skin::Window(root, "#chest_title", {880, 900});
///     panel.outside = window.outside;
///     panel.closeBtn = window.closeBtn;
///     panel.hint = skin::Text(window.body, "#chest_hint", skin::Prose(), {740, 110}).AtTop(170);
///     panel.lid = skin::Icon(window.body, "Chest", 320).At(0, 20);
///     panel.openBtn = skin::Button(window.body, "#chest_open").WithVideo().AtBottom(140).Named("openBtn");
///
/// The gallery's pages Kit and Kit-* show all of it.

#include "engine/scene/Template.h"
#include "templates/skin/Buttons.h"
#include "templates/skin/Effects.h"
#include "templates/skin/Frames.h"
#include "templates/skin/Layouts.h"
#include "templates/skin/Palette.h"
#include "templates/skin/Pictures.h"
#include "templates/skin/Texts.h"
#include "templates/skin/Widgets.h"
