#pragma once

#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "core/stats/Stats.h"
#include "engine/text/Label.h"
#include "level/LevelPanel.h"
#include "services/stats/events/ProfileBusEvents.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/UI.h"

namespace zelkor {

/// For the journeys through what surrounds a level: its boosters, the revive offer and the results.
class LevelJourney : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    LevelJourney()
    {
        Stats::Add<AccureItemsEvent>({WholeRun(), [this](const AccureItemsEvent& grant) {
                                          grants.push_back(
                                              fmt::format("{} {} {}", grant.count, grant.id, grant.source));
                                      }});
    }

    /// A chequered board, on which the single square of the first slot is the last piece that fits.
    static LevelData CrampedLevel(std::vector<GoalData> goals = {})
    {
        Texts rows;
        for (int row = 0; row < 8; ++row)
            rows.push_back(row % 2 ? " r r r r" : "r r r r ");
        return MakeLevel(rows, {"s1", "s3", "s3"}, std::move(goals));
    }

    void MakeLastMove() { play.Drop(0, 1, 0); }

    LevelDriver play{game};
    /// As "3 bucks single_bonus".
    Texts grants;
};

} // namespace zelkor
