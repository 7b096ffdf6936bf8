/*
 * Stages the main menu, the return to the adventure menu after a win, and the puzzle tabs of the
 * profile. Stages build on one another: the picture view starts from the archive, which starts
 * from the menu. Pages of the same stage differ by level and by how long they wait.
 */
#include "support/Menus.h"
#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/features/PuzzleProgress.h"
#include "gallery/GalleryPage.h"
#include "scheme/config/MainConfigData.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

void StartAtTheEnd(Driver& game, int level)
{
    // The changes are handed to StartInMenu instead of being made after it, because the menu
    // should open with them in place. The last level becomes 399, so StageLastWin wins that one,
    // while the finished menu starts at 400, one past it.
    const auto prepare = [] {
        Cfg::main->repeatStart = 0;
        Cfg::main->levelsCount = 399;
        Profile::classic.data->maxScore = 48250;
    };
    StartInMenu(game, {.level = level, .prepare = prepare});
}

void StageWin(Driver& game, int level, TimeSpan after)
{
    StartInMenu(game, {.level = level});
    // The wait selects the phase: 700 ms catches the reveal, while 3 s and 4 s show what follows.
    ReturnFromWonLevel(game).Wait(after);
}

void StageLastWin(Driver& game)
{
    StartAtTheEnd(game, 399);
    ReturnFromWonLevel(game).Wait(1s);
}

void StageTab(Driver& game)
{
    StartInMenu(game, {.level = 70});
    OpenPuzzlesTab(game);
}

void StageArchive(Driver& game)
{
    StartInMenu(game, {.level = 70});
    // The list is replaced before the tab is opened, so the archive is built with these five.
    Profile::puzzleDeprecated.data->completedPuzzles = {"owl", "gingerbread_house", "rocket", "balloons", "tall_ship"};
    OpenPuzzlesTab(game).Tap("archiveTab").Wait(1s);
}

void StageFullView(Driver& game)
{
    StageArchive(game);
    game.Tap("tile").Wait(1s);
}

const GalleryPage mainMenu{"MainMenuPanel", [](Driver& game) { StartInMenu(game, {.level = 47}); }};
const GalleryPage newcomer{"MainMenuPanel-newcomer", [](Driver& game) { StartInMenu(game, {.level = 4}); }};
const GalleryPage finished{"MainMenuPanel-finished", [](Driver& game) { StartAtTheEnd(game, 400); }};

const GalleryPage adventure{"AdventureMenuPanel", [](Driver& game) { StageWin(game, 13, 3s); }};
const GalleryPage reveal{"AdventureMenuPanel-reveal", [](Driver& game) { StageWin(game, 3, 700ms); }};
const GalleryPage lastWin{"AdventureMenuPanel-finished", StageLastWin};
const GalleryPage completed{"PuzzleCompletedPanel", [](Driver& game) { StageWin(game, 8, 4s); }};

const GalleryPage tab{"ProfilePanel-puzzles", StageTab};
const GalleryPage archive{"ProfilePanel-archive", StageArchive};
const GalleryPage fullView{"ProfilePanel-picture", StageFullView};

} // namespace
} // namespace zelkor
