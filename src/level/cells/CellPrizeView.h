#pragma once

#include "engine/motion/Tween.h"
#include "level/cells/CellView.h"

namespace zelkor {

class Image;

/// What the views of gems, keys, stars and bucks share: a prize on a tile. A break frees the square at once, and the
/// prize hops off and flies to its counter, which takes the point when it lands.
class CellPrizeView : public CellWithItemView {
public:
    void Highlight(bool value, const std::string& color) override;

    /// The flights from now on take the ways that they took at the start of the process.
    static void RestartFlights();

    /// The tile, which goes with the break.
    Handle<Image> background;
    /// The shadow of the prize: a child of the flying part, hidden behind it while that rests.
    Node* tint = nullptr;

protected:
    /// The last leg of the way. It takes from `shortestTime` to one second.
    struct Flight {
        float shortestTime;
        Ease ease;
    };
    static constexpr Flight kDart{0.4f, Ease::InQuad};
    static constexpr Flight kGlide{0.8f, Ease::Linear};

    void LeaveSquare();
    Sequence Fly(Node& part, Node& target, Flight flight, Handler<> whenLanded);
};

} // namespace zelkor
