#pragma once

#include <map>
#include <string>
#include <vector>

#include "scheme/level/LevelData.h"

namespace zelkor {

/// Every level of the adventure, by its number from 1.
using Adventure = std::map<int, LevelData>;

/// The rules that the shipped packs keep together, beyond what building each of their levels needs. The level maker
/// refuses a pack that breaks one, and the tests hold the shipped packs to each, so that a pack which the maker writes
/// passes them. Each gives its breaches, a sentence apiece that names the level and the rule; none when it holds.
namespace PackRules {

/// No two boards have the same outline, and none starts with a full row or column.
std::vector<std::string> BoardsAreFreshAndOpen(const Adventure& levels);
/// Level 1 holds nothing but blocks; each kind of thing (gems, counters, rocks, bubbles, a time limit, another board
/// size) comes first on a level of its own, and is later mixed with the others.
std::vector<std::string> KindsArriveAloneAndMixLater(const Adventure& levels);
/// The goals ask for what the board holds, and every fifteenth level, and no other, is a bonus level.
std::vector<std::string> GoalsFitTheBoards(const Adventure& levels);

/// All of the above.
std::vector<std::string> Breaches(const Adventure& levels);

} // namespace PackRules

} // namespace zelkor
