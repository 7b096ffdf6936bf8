/*
 * Deals names for the slots, first from the front of the caller's queue, then through the
 * emitter's own Draw for the shortfall.
 */
#include "level/emitters/EmitterBase.h"

#include "scheme/level/BlocksData.h"

namespace zelkor {

std::vector<std::string> EmitterBase::Generate(int numBlock, std::vector<std::string>& queue,
                                               const BoardMask& board) const
{
    // With 3 slots and 1 waiting name, 1 comes from the queue and 2 are drawn.
    const int waiting = std::max(0, std::min(numBlock, int(queue.size())));
    std::vector<std::string> names(queue.begin(), queue.begin() + waiting);
    queue.erase(queue.begin(), queue.begin() + waiting);

    if (waiting < numBlock) {
        for (const BlocksData* shape : Draw(numBlock - waiting, board))
            names.push_back(shape->name);
    }
    return names;
}

} // namespace zelkor
