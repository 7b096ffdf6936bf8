/*
 * Stages the level panel at chosen moments: at rest, with a piece held, just after a drop, under a
 * booster, and on boards of other sizes. Boards are written as strings, one per row and one
 * character per cell, with spaces for empty cells. Start, Classic and Adventure bring a level to a
 * settled state and return a driver, on which a page then plays a move and waits. That last wait
 * picks the frame of the animation shown.
 */
#include "gallery/GalleryPage.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/goals/LevelGoals.h"
#include "level/tray/LevelBlocks.h"
#include "meta/starfall/StarfallManager.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"

namespace zelkor {
namespace {

using Rows = std::vector<std::string>;

const Rows kBlocks{"pp    tt", "pp     t", "   g  y ", "  gg  yr", "ooog  bb", "b   p rg", "bb  pprg", "tb rrr g"};
const Rows kCrossing{"pp  t tt", "p   t  t", "    y yy", "  ggy y ", "oogg  bb", "bbtt rrg", "bb  p  g", " b rr  g"};
const Rows kGems{"pp    tt", "pR     t", "      y ", " 3    yB", "ooOo  oo", "b Y    g", "bb     g", "Gb rrr P"};
// Three pieces, one per string, each with its shape before the comma and its cells after it. Hold
// counts them from 0.
const Rows kTray{"c2_a,ooo ", "t_a,ppp p ", "s2,tttt"};
const std::vector<GoalData> kGemGoals{{"gem_red", 0, 6}, {"gem_blue", 1, 12}, {"gem_orange", 0, 8}};

Driver& Start(Driver& game)
{
    return game.StartWith({.level = 13, .items = {{"lightning", 3}, {"rotator", 2}, {"warehouse", 1}}});
}

LevelDriver Classic(Driver& game, const Rows& rows, int combo = 0)
{
    LevelData level = MakeLevel(rows, kTray);
    level.comboMultiplier = combo;
    // A combo needs turns left to live on, so any non-zero combo gets 2. The default of 0 leaves
    // both at zero.
    level.comboTurns = combo ? 2 : 0;
    LevelDriver play(Start(game));
    // Points are added once the level is open, since goals belongs to the open panel.
    play.Classic(level).Level().goals->AddPoints("score", 1284);
    game.Wait(3s);
    return play;
}

LevelDriver Adventure(Driver& game, const LevelData& level)
{
    LevelDriver play(Start(game));
    play.Adventure(level);
    game.Wait(1s);
    return play;
}

void ShowEveryCell(Driver& game)
{
    LevelData level =
        MakeLevel({"rgbtyop ", "RGBYOP  ", "1259*k$ ", "        ", "        ", "        ", "        ", "     t  "},
                  {"i3_a,rRr", "l_a", "i2_b,kg*g"}, {{"rocks", 0, 30}, {"bubbles", 0, 6}, {"bonusbucks", 0, 20}});
    // The bubble mask has one character per cell: 59 spaces and "...  " make the 64 of an 8 by 8
    // board. Its dots are cells 59 to 61, columns 3 to 5 of the eighth row.
    level.modifiers = {{"rocks", "0,3,2,2,3,2,3,3,2,5,0,5,3,3,12,6,5,2,3,4"},
                       {"bubbles", std::string(59, ' ') + "...  "}};
    level.extraRules = ExtraRules::BonusLevel;
    level.isRotationMode = level.isExtraBlock = true;
    Start(game);
    // These are static flags, set before the panel is shown. The level is opened by hand here, so
    // the menu is closed and the wait for play made explicitly.
    LevelController::isAvatarsWasActive = StarfallManager::isOngoing = true;
    UI::mainMenuPanel.Close();
    LevelPanel::Show(level, true, GameMode::Adventure);
    LevelDriver(game).WaitUntilPlayable();
    game.Wait(2s);
}

/// Holds a piece over a board of that size, whose lowest row it would complete.
GalleryPage::Staging Sized(size_t cols, size_t rows)
{
    return [=](Driver& game) {
        Rows field(rows, std::string(cols, ' '));
        // Each replacement is as long as what it replaces, so rows keep their width. This needs at
        // least 3 columns and 2 rows.
        field.front().replace(0, 3, "ppR");
        field.at(1).replace(cols - 2, 2, "yy");
        // Two cells stay empty on the left and the rest is cut from the pattern: 6 columns give "
        // bbBg". The pattern has 10 characters, so beyond 12 columns the row would come out short.
        field.back() = "  " + std::string("bbBgg2rrtt").substr(0, cols - 2);
        Adventure(game, MakeLevel(field, {"s2,tttt", "i5_a", "i5_b"}, kGemGoals))
            .Hold(0, 0, int(rows) - 2, {0.2f, 0.3f});
    };
}

const GalleryPage classic{"LevelPanel", [](Driver& game) { Classic(game, kBlocks); }};

const GalleryPage drag{"LevelPanel-drag", [](Driver& game) {
                           LevelData level = MakeLevel(kGems, kTray, kGemGoals);
                           // 11 + 10 + 43 = 64 characters. The dots fall on cells 11, 12, 19 and
                           // 20, a 2 by 2 patch in columns 3 and 4.
                           level.modifiers = {{"bubbles", std::string(11, ' ') + "..      .." + std::string(43, ' ')}};
                           Adventure(game, level).Hold(0, 4, 4, {-0.25f, -0.3f});
                       }};

const GalleryPage combo{"LevelPanel-combo", [](Driver& game) {
                            Classic(game, kCrossing, 3).Hold(0, 4, 4);
                            // Release acts on the same game the driver holds, so the piece drops
                            // where Hold left it. The short wait stops while the result is still
                            // moving.
                            game.Release().Wait(200ms);
                        }};

const GalleryPage flight{"LevelPanel-flight", [](Driver& game) {
                             Adventure(game, MakeLevel(kGems, kTray, kGemGoals)).Hold(0, 4, 4);
                             game.Release().Wait(360ms);
                         }};

const GalleryPage lightning{"LevelPanel-lightning", [](Driver& game) {
                                Classic(game, kBlocks).Level().field->ApplyLightning();
                                game.Wait(620ms);
                            }};

const GalleryPage noMoves{"LevelPanel-noMoves", [](Driver& game) {
                              Classic(game, kBlocks).Level().DebugNoMoves();
                              game.Wait(1s);
                          }};

const GalleryPage debug{"LevelPanel-debug", [](Driver& game) {
                            // This is the driver's own Classic, called without a level, not the
                            // helper above.
                            LevelDriver(game.StartWith({.level = 13, .debug = true})).Classic();
                            game.Wait(1s);
                        }};

const GalleryPage first{"LevelPanel-first", [](Driver& game) {
                            // StartWith gets no level or items, so the stage runs on its defaults.
                            LevelDriver(game.StartWith({})).Adventure(MakeLevel(kBlocks, kTray, {{"score", 120, 400}}));
                            game.Wait(1s);
                        }};

const GalleryPage cells{"LevelPanel-cells", ShowEveryCell};
const GalleryPage small{"LevelPanel-6x6", Sized(6, 6)};
const GalleryPage large{"LevelPanel-10x10", Sized(10, 10)};
// The two uneven boards, 7 by 9 and 10 by 7, give columns first.
const GalleryPage tall{"LevelPanel-7x9", Sized(7, 9)};
const GalleryPage wide{"LevelPanel-10x7", Sized(10, 7)};

} // namespace
} // namespace zelkor
