#pragma once

#include <string>
#include <vector>

namespace zelkor {

struct BlocksData;
class BoardMask;

/// Decides which shapes the tray deals. The level screen owns one of each kind; none keeps anything between calls.
class EmitterBase {
public:
    virtual ~EmitterBase() = default;

    virtual std::string GetName() const = 0;

    /// One name for each slot: first those that wait in `queue`, which lose their place there, then new draws.
    std::vector<std::string> Generate(int numBlock, std::vector<std::string>& queue, const BoardMask& board) const;

    /// Whether the weighing of each shape is logged. It follows the level screen's extra logs.
    static inline bool logsWeighing = false;

protected:
    using Shapes = std::vector<const BlocksData*>;

private:
    virtual Shapes Draw(int count, const BoardMask& board) const = 0;
};

} // namespace zelkor
