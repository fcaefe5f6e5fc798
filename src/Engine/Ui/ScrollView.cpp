/*
 * Moves a content rectangle with a finger, then by its own velocity. Pointer events set the grip
 * and place the content at once, while Step runs every late frame: during a drag it only measures
 * velocity, and afterwards it glides, brakes and springs back. Limits gives both paths the allowed
 * range of anchored positions. _finger tells which of the two is in charge and is empty outside a
 * drag.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Reactive/Timers.h"
#include "Engine/Ui/Arranger.h"

namespace cafe
{

REGISTER_TYPE(ScrollView);

namespace
{

// These four are rates of exponential decay, by the second.
constexpr float Friction = 2.5f;
constexpr float FrictionBeyondEnd = 30;
constexpr float SpringRate = 12;
constexpr float VelocitySmoothing = 25;

/// How far a finger can pull the content beyond its end.
constexpr float LongestStretch = 300;
constexpr float RestingSpeed = 5;
constexpr float RestingDistance = 0.5f;

float Decay(float rate, float seconds)
{
    return std::exp(-rate * seconds);
}

Vec2 Excess(Vec2 position, const Rect& limits)
{
    return position - glm::clamp(position, limits.min, limits.max);
}

} // namespace

void ScrollView::Describe(Fields& fields)
{
    fields.Add("Content", _content);
    DESCRIBE(fields, Horizontal, Vertical, Inertia, Bounded);
}

void ScrollView::OnEnable()
{
    EveryLateFrame().Subscribe(WhileEnabled(), [this] { Step(); });
}

void ScrollView::OnDisable()
{
    // Clearing the finger here raises the closing OnDragging, and a late EndDrag event then finds
    // no match.
    EndDrag();
    StopMovement();
}

bool ScrollView::WantsDrag(Vec2 direction) const
{
    // A drag across the list is left to a list round it. Without one it is taken all the same, so it presses nothing.
    const bool along = std::abs(direction.x) > std::abs(direction.y) ? Horizontal : Vertical;
    return along || !Object().Parent() || !Object().Parent()->FindInParents<ScrollView>();
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const
{
    return _content->Object().Parent()->ToLocal(Vec3(screenPoint, 0));
}

Rect ScrollView::Limits() const
{
    const Rect viewport = Arranger::AreaOf(*_content->Object().Parent());
    const Rect content = _content->LocalArea();
    const Vec2 origin = Vec2(_content->Object().LocalPosition()) - _content->AnchoredPosition();
    // Content that is too small is padded on the sides away from its pivot.
    const Vec2 lack = glm::max(viewport.Size() - content.Size(), 0.0f);
    // At the highest position the content's min edge meets the viewport's; content 300 tall in a
    // viewport of 100 may go 200 lower. Content 60 tall leaves a lack of 40, and a pivot of 1 puts
    // all of it on the min side.
    const Vec2 highest = viewport.min - origin - content.min + lack * _content->Pivot();
    return {highest - glm::max(content.Size() - viewport.Size(), 0.0f), highest};
}

void ScrollView::OnPointer(const PointerEvent& event)
{
    if (event.action == PointerAction::BeginDrag)
    {
        _finger = event.finger;
        _lastPosition = _content->AnchoredPosition();
        // Measured from the press point, not from where the threshold was passed, so the content
        // catches up with the finger.
        _grip = _lastPosition - InViewport(event.pressPosition);
        OnDragging.Raise(true);
    }
    else if (event.action == PointerAction::Drag && _finger == event.finger)
        DragTo(event.position);
    else if (event.action == PointerAction::EndDrag && _finger == event.finger)
        EndDrag();
}

void ScrollView::DragTo(Vec2 screenPoint)
{
    Vec2 position = _grip + InViewport(screenPoint);
    if (Bounded)
    {
        const Vec2 excess = Excess(position, Limits());
        // Swaps the excess for a softened one: 300 beyond the end shows as 100, and no pull
        // reaches LongestStretch.
        position += excess * LongestStretch / (glm::abs(excess) + 2 * LongestStretch) - excess;
    }
    _content->SetAnchoredPosition(glm::mix(_content->AnchoredPosition(), position, Axes()));
}

void ScrollView::EndDrag()
{
    if (std::exchange(_finger, std::nullopt))
        OnDragging.Raise(false);
}

void ScrollView::Step()
{
    const float seconds = Time::Delta(Clock::Real);
    if (!_content || seconds <= 0)
        return;
    Vec2 position = _content->AnchoredPosition();
    if (_finger)
    {
        const Vec2 measured = (position - std::exchange(_lastPosition, position)) / seconds;
        // The old velocity's share decays with time, not by frame: after 0.04 seconds about 37% of
        // it is left.
        _velocity = Lerp(measured, _velocity, Decay(VelocitySmoothing, seconds));
        return;
    }

    if (!Inertia || glm::length(_velocity) < RestingSpeed)
        StopMovement();
    position += _velocity * seconds;
    const Vec2 excess = Bounded ? Excess(position, Limits()) * Axes() : Vec2();
    // Only the part beyond the end decays, and a small rest is dropped, so the content lands
    // exactly on its limit.
    const Vec2 remaining = glm::length(excess) < RestingDistance ? Vec2() : excess * Decay(SpringRate, seconds);
    _velocity *= Decay(excess == Vec2() ? Friction : FrictionBeyondEnd, seconds);
    _content->SetAnchoredPosition(position - excess + remaining);
}

void ScrollView::ScrollTo(const UiComponent& item)
{
    const Vec2 middle = Arranger::AreaOf(*_content->Object().Parent()).Center();
    const Vec2 position = _content->AnchoredPosition() + (middle - InViewport(item.ScreenArea().Center())) * Axes();
    _content->SetAnchoredPosition(position - (Bounded ? Excess(position, Limits()) * Axes() : Vec2()));
    StopMovement();
}

} // namespace cafe
