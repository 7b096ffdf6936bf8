#pragma once

#include "support/Driver.h"

/// Short cuts to the states of the menus.
namespace zelkor {

/// Starts the game, and closes whatever opens by itself over the main menu.
Driver& StartInMenu(Driver& game, const StartOptions& options);
/// Counts the current level as won, without playing it, and shows the adventure menu in place of the open one.
Driver& ReturnFromWonLevel(Driver& game);
Driver& OpenPuzzlesTab(Driver& game);

} // namespace zelkor
