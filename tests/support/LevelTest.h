#pragma once

#include <gmock/gmock.h>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "level/goals/LevelGoals.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "level/tray/LevelExtraBlock.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AvatarsData.h"
#include "scheme/config/features/StarfallData.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"

namespace zelkor {

/// The fixture of tests that play levels.
class LevelTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    /// With score tables of the tests' own, so that tuning the game changes no expected value, and with no event to put
    /// its items on the board.
    void Start(StartOptions options = {})
    {
        options.prepare = [] {
            Cfg::main->classicScoreTable = {10, 30, 60};
            Cfg::main->adventureScoreTable = {20, 50};
            Cfg::avatars->minLevel = Cfg::starfall->minLevel = 1000;
        };
        game.StartWith(options);
    }

    static LevelPanel& Level() { return LevelDriver::Level(); }
    static LevelField& Field() { return *Level().field; }
    static LevelBlocks& Tray() { return *Level().blocks; }
    static int Points() { return Level().goals->GetClassicScore(); }

    LevelDriver play{game};
};

} // namespace zelkor
