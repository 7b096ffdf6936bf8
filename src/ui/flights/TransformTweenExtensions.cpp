/*
 * Moves a node along a straight line and adds a sideways bulge that grows and dies away again.
 * Both DoFly2D forms end in DoLocalFly2D: the one with a target first converts its world position
 * into the space of the node's parent, once, so a target that moves later is not followed.
 */
#include "ui/flights/TransformTweenExtensions.h"

#include "core/math/Easings.h"
#include "core/math/RNG.h"
#include "engine/base/Error.h"
#include "engine/scene/Node.h"

namespace zelkor::TransformTweenExtensions {
namespace {

constexpr float kNoticeTime = 1;

/// How far the middle of a flight lies from the straight line.
Vec2 Bulge(Vec2 way, float powerPerpendicular, float powerDirection, int sideK)
{
    const Vec2 ahead = Normalized(way);
    // A quarter turn to the left of the way, which sideK keeps or flips; 0 draws the side at
    // random.
    const Vec2 aside = Vec2(-ahead.y, ahead.x) * float(sideK != 0 ? sideK : RNG::MinisPlus());
    // For a way of (100, 0), both powers 0.2 and sideK -1, this gives (20, -20): 20 ahead and 20
    // to the right.
    return (aside * powerPerpendicular + ahead * powerDirection) * glm::length(way);
}

} // namespace

Tween DoLocalFly2D(Node& node, Vec2 sourcePosition, Vec2 destPosition, float duration, float powerPerpendicular,
                   float powerDirection, int sideK, Handler<float> updateHandler, Handler<> completeHandler)
{
    // The start is read in the first step rather than in OnStart, which is left to the caller.
    auto step = [=, &node, bulge = std::optional<Vec2>()](float value) mutable {
        // Empty until the first step, so the bulge is measured, and a random side drawn, once for
        // each flight.
        if (!bulge) {
            sourcePosition = node.LocalPosition();
            bulge = Bulge(destPosition - sourcePosition, powerPerpendicular, powerDirection, sideK);
        }
        const Vec2 onLine = glm::mix(sourcePosition, destPosition, Clamp01(value));
        node.SetLocalPosition(onLine + *bulge * Easings::PunchParabola(value));
        // Called after the move, so a handler that reads the node's position, as FlyingItem's
        // does, sees this step's.
        updateHandler(value);
    };
    return Tween::Value(&node, 0, 1, duration, step).SetEase(Ease::InOutQuart).OnComplete(std::move(completeHandler));
}

Tween DoFly2D(Node& node, Vec2 destPosition, float duration, float powerPerpendicular, float powerDirection, int sideK,
              Handler<float> updateHandler, Handler<> completeHandler)
{
    return DoLocalFly2D(node, {0, 0}, destPosition, duration, powerPerpendicular, powerDirection, sideK,
                        std::move(updateHandler), std::move(completeHandler));
}

Tween DoFly2D(Node& node, const Node& target, float duration, float powerPerpendicular, float powerDirection, int sideK,
              Handler<float> updateHandler, Handler<> completeHandler)
{
    // The destination is a local position, which means nothing without a parent.
    if (!node.Parent())
        throw Error("{} has no parent to fly in", node.Name());
    return DoFly2D(node, node.Parent()->WorldToLocal(target.WorldPosition()), duration, powerPerpendicular,
                   powerDirection, sideK, std::move(updateHandler), std::move(completeHandler));
}

Tween DoRotationNotice(Node& node, float, float strength, int vibrato)
{
    return Tween::Shake(&node, strength, vibrato, kNoticeTime, [&node](float degrees) { node.SetRotation(degrees); });
}

} // namespace zelkor::TransformTweenExtensions
