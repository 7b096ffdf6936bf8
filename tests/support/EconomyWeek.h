#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/Driver.h"
#include "support/LevelDriver.h"

namespace zelkor {

class Panel;

/// What a week of play came to, in plain figures, so that its rules can be checked apart from the play.
struct WeekOutcome {
    struct Achievement {
        int count = 0;
        int firstStep = 0;
        int lastStep = 0;
        /// As "1 at level 12" or "2 at the classic game of day 3".
        std::vector<std::string> counted;
    };

    /// The names of the screens that were seen.
    std::set<std::string> screens;
    /// By source, then by item.
    std::map<std::string, std::map<std::string, int>> ledger;
    /// What is left at the end, by item.
    std::map<std::string, int> left;
    /// The level at which each event was first finished.
    std::map<std::string, int> finished;
    /// By event, whether it started; by offer, whether it was bought.
    std::map<std::string, bool> eventsStarted;
    std::map<std::string, bool> offersBought;
    std::map<std::string, Achievement> achievements;
};

/// A week of a steady player on the first pack: 100 levels, 15 a day and a classic game a day. The player takes every
/// gift, watches the ads that pay, and of the offers takes the starter bundle and the full piggy bank. Moves are the
/// automatic player's, unanimated; all else is tapped and waited for. The economy test and the level maker both hold
/// the shipped configuration and the first pack to its rules.
class EconomyWeek {
public:
    static constexpr int kLevels = 100;

    /// Starts listening to grants at once; the game is started by Play.
    explicit EconomyWeek(Driver& game);

    /// From a player who never played, to the end of the week.
    WeekOutcome Play();

    /// The ledger, what is left, the finished events and the achievements' counts, a line apiece.
    static void Print(const WeekOutcome& week, std::FILE* to = stdout);

    /// The rules that the week keeps. Each breach is a sentence that names the rule and, where it has one, the level,
    /// the game or the source that moved it; none when all hold.
    static std::vector<std::string> Breaches(const WeekOutcome& week);

private:
    static int CurrentLevel();

    void PlayDay();
    /// Deals with whatever opens, until a menu is left in peace.
    Driver& ReachMenu();
    void ActUntil(const std::function<bool()>& isDone);
    void NoteAchievements();
    void ActOn(const Panel& screen);
    /// The buttons worth tapping, the best first.
    static std::vector<std::string> WishesOn(const Panel& screen);
    bool TryTap(const std::string& button);
    void Move();
    /// When a piece has no room, the one that the player has most of, or can buy.
    bool TryBooster();

    Driver& game;
    LevelDriver play{game};
    WeekOutcome outcome;
    int day = 0;
    std::map<std::string, int> lastCounts;
};

} // namespace zelkor
