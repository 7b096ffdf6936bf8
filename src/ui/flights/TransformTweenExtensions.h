#pragma once

#include "engine/motion/Tween.h"

/// The curved flights of what is won to where it is counted, and the wiggle of a button that wants notice.
///
/// A flight leaves from wherever its node stands when the tween starts, and dies with the node. In the middle it bows
/// out by `powerPerpendicular` of its length, and runs ahead by `powerDirection` of it. `sideK` is 1 for a bow to the
/// left, -1 to the right and 0 for either. The ease is InOutQuart until set; `updateHandler` gets the eased value.
namespace zelkor::TransformTweenExtensions {

/// In the space of the node's parent. The source is superseded by the node's position at the start.
Tween DoLocalFly2D(Node& node, Vec2 sourcePosition, Vec2 destPosition, float duration, float powerPerpendicular,
                   float powerDirection, int sideK, Handler<float> updateHandler = {}, Handler<> completeHandler = {});

Tween DoFly2D(Node& node, Vec2 destPosition, float duration, float powerPerpendicular, float powerDirection, int sideK,
              Handler<float> updateHandler = {}, Handler<> completeHandler = {});

/// To where the target stands now.
Tween DoFly2D(Node& node, const Node& target, float duration, float powerPerpendicular, float powerDirection, int sideK,
              Handler<float> updateHandler = {}, Handler<> completeHandler = {});

/// Swings by up to `strength` degrees and dies down. It takes a second, whatever `duration` says.
Tween DoRotationNotice(Node& node, float duration, float strength, int vibrato);

} // namespace zelkor::TransformTweenExtensions
