/*
 * Scrolls by moving the content's position, at once for drag and wheel and frame by frame for the
 * glide and the spring. OnDrag also adds up its movement, from which OnFrame works out the
 * velocity that carries on after the release. Range and Overshoot are worked out anew from the
 * present sizes, and MoveBy drops movement along an axis that does not scroll. The content must be
 * set and have a parent before any of this runs.
 */
#include "engine/layout/ScrollView.h"

#include <cmath>

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

/// Rates of exponential decay, per second.
constexpr float kGlideDecay = 3;
constexpr float kSpringDecay = 14;
constexpr float kFlickMemoryDecay = 25;

constexpr float kRestingSpeed = 8;
constexpr float kDragResistanceBeyondEnd = 0.35f;
constexpr float kWheelNotch = 160;

// The share of a quantity that is left after this frame. Shares multiply, so two frames of 10 ms
// leave as much as one of 20 ms.
float Remaining(float decay)
{
    return std::exp(-decay * Scene::DeltaTime());
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const
{
    // Layouts still waiting could change the sizes that Range reads.
    Layout::ApplyAll();
    const Rect range = Range();
    const Vec2 travelled = range.max - content->LocalPosition();
    const Vec2 room = range.Size();
    // Without room to scroll the answer is (0, 1), the top left, where such content rests.
    return {room.x > 0 ? travelled.x / room.x : 0, room.y > 0 ? travelled.y / room.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    Layout::ApplyAll();
    const Rect range = Range();
    velocity = {0, 0};
    MoveBy(range.max - range.Size() * position - content->LocalPosition());
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    isDragging = true;
    velocity = {0, 0};
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const Node& viewport = *content->Parent();
    // Subtracting two converted points cancels the viewport's position and leaves its scale and
    // rotation.
    Vec2 way = viewport.WorldToLocal(event.position) - viewport.WorldToLocal(event.position - event.delta);
    if (Overshoot() != Vec2(0))
        way *= kDragResistanceBeyondEnd;
    draggedThisFrame += way;
    MoveBy(way);
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    isDragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    // Most mice have one wheel, so it also moves a view that only scrolls sideways.
    const Vec2 notches = vertical ? -event.delta : Vec2(event.delta.y - event.delta.x, 0);
    velocity = {0, 0};
    MoveBy(notches * kWheelNotch);
    // Takes back whatever went past an end, so the wheel never starts the spring.
    MoveBy(-Overshoot());
}

void ScrollView::OnDisable()
{
    isDragging = false;
    velocity = {0, 0};
}

void ScrollView::OnFrame()
{
    // Emptied before the early returns, so that movement is not counted again in a later frame.
    // The check below also keeps the time from being a divisor of 0.
    const Vec2 dragged = std::exchange(draggedThisFrame, Vec2(0));
    if (Scene::DeltaTime() <= 0)
        return;
    if (isDragging) {
        // Blending in the latest speed lets a flick fade when the pointer rests before the
        // release: after 0.1 s of stillness about 8% is left.
        velocity = Lerp(dragged / Scene::DeltaTime(), velocity, Remaining(kFlickMemoryDecay));
        return;
    }

    const Vec2 overshoot = Overshoot();
    velocity *= Remaining(overshoot == Vec2(0) ? kGlideDecay : 2 * kSpringDecay);
    if (glm::length(velocity) < kRestingSpeed)
        velocity = {0, 0};
    // At 60 frames a second the spring keeps about 79% of the overshoot each frame, so 100 units
    // shrink by about 21. Below half a unit it takes the rest in one step, as decay alone would
    // never reach the end.
    const float stillBeyond = glm::length(overshoot) < 0.5f ? 0 : Remaining(kSpringDecay);
    MoveBy(velocity * Scene::DeltaTime() - overshoot * (1 - stillBeyond));
}

Rect ScrollView::Range() const
{
    const Rect view = content->Parent()->LocalRect();
    const Rect own{content->LocalRect().min * content->Scale(), content->LocalRect().max * content->Scale()};
    const Vec2 room = glm::max(own.Size() - view.Size(), Vec2(0));
    // The position that puts the top left corners together. Content 300 high in a view of 100 can
    // rise 200 from there to show its bottom, while sideways it moves left, hence the opposite
    // signs.
    const Vec2 atTopLeft(view.min.x - own.min.x, view.max.y - own.max.y);
    return {atTopLeft - Vec2(room.x, 0), atTopLeft + Vec2(0, room.y)};
}

Vec2 ScrollView::Overshoot() const
{
    const Rect range = Range();
    const Vec2 position = content->LocalPosition();
    // Zero within the range, and otherwise signed, so that moving by its negative leads back to
    // the nearest end.
    return (position - glm::clamp(position, range.min, range.max)) * Vec2(horizontal, vertical);
}

void ScrollView::MoveBy(Vec2 way)
{
    content->SetPosition(content->Position() + way * Vec2(horizontal, vertical));
}

} // namespace zelkor
