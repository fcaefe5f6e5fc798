#pragma once

#include "Engine/Ui/Pointer.h"

namespace cafe
{

/// Lets a finger drag its "Content" about inside the content's parent, which usually has a `ClipArea`. It glides on
/// after a fling, on real time, and springs back from beyond its ends.
class ScrollView final : public PointerTarget
{
public:
    void Describe(Fields& fields) override;
    void OnPointer(const PointerEvent& event) override;
    bool WantsDrag(Vec2 direction) const override;

    UiRect& Content() const { return *_content; }
    /// In the content's units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    /// Jumps so that something in the content is as near the middle as the ends allow.
    void ScrollTo(const UiComponent& item);

    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    /// False lets the content go anywhere: for a list that keeps itself in place.
    bool Bounded = true;

    /// True when a finger starts dragging it, false when it lets go.
    Event<bool> OnDragging;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();
    void EndDrag();
    Vec2 Axes() const { return {Horizontal, Vertical}; }
    /// The anchored positions at which the content shows no gap.
    Rect Limits() const;
    Vec2 InViewport(Vec2 screenPoint) const;
    void DragTo(Vec2 screenPoint);

    Ref<UiRect> _content;
    Vec2 _velocity;
    std::optional<int> _finger;
    Vec2 _grip;
    Vec2 _lastPosition;
};

} // namespace cafe
