#pragma once

#include "Engine/Reactive/Event.h"
#include "Engine/Ui/UiRect.h"

namespace cafe
{

enum class PointerAction
{
    Down,
    Exit, ///< The finger has left the rectangle that it pressed.
    Up,   ///< Follows every `Down`: also when a list takes the finger over.
    Click,
    BeginDrag,
    Drag,
    EndDrag
};

/// Positions are in pixels.
struct PointerEvent
{
    PointerAction action = PointerAction::Down;
    int finger = 0;
    Vec2 position{};
    Vec2 pressPosition{};
};

/// Takes the touches on its object's rectangle. A press goes to all the targets of one object; a drag goes to the
/// nearest object, from that one up, that wants it.
class PointerTarget : public UiComponent
{
public:
    virtual void OnPointer(const PointerEvent& event) = 0;
    virtual bool TakesTouches() const { return true; }
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
};

/// The event as a stream whose subscriptions also end with `listeners`, a member of the event's owner.
template <class... Values> Stream<Values...> Removable(const Event<Values...>& event, Lifetime& listeners)
{
    return Stream<Values...>([stream = event.AsStream(), &listeners](Lifetime& lifetime, Handler<Values...> handler) {
        // A stream that has outlived its event gives an ended subscription, and `listeners` is not touched.
        const Subscription subscription = stream.Subscribe(lifetime, std::move(handler));
        return subscription.IsActive() ? subscription.Until(listeners) : subscription;
    });
}

/// Hands an object's pointer events to game code. It hears of drags when a slider or a scroll view shares its object.
class PointerEvents final : public PointerTarget
{
public:
    void OnPointer(const PointerEvent& event) override { _event.Raise(event); }

    Stream<PointerEvent> On(PointerAction action) const;
    /// Ends every subscription, whoever made it.
    void RemoveAllListeners() { _listeners.Restart(*this); }

private:
    Event<PointerEvent> _event;
    mutable Lifetime _listeners;
};

} // namespace cafe
