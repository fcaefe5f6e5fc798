/*
 * Cancels work through circular lists. A lifetime's `_ring` is the head, and the ties inserted
 * into it lead to the bindings to cancel. `End` empties that ring; `Cancel` retires a binding,
 * which unlinks it from all its lifetimes, then calls `OnCancelled` and passes the cancellation on
 * to the follower.
 */
#include "Engine/Core/Lifetime.h"

#include "Engine/Core/Census.h"
#include "Engine/Core/Log.h"

namespace cafe
{
namespace
{

int tiedBindings = 0;

class EndAction final : public Binding
{
public:
    explicit EndAction(std::function<void()> action) : _action(std::move(action)) {}

private:
    void OnCancelled() override { Guarded(std::exchange(_action, nullptr)); }

    std::function<void()> _action;
};

class Nesting final : public Binding
{
public:
    explicit Nesting(Lifetime& inner) : _inner(inner) {}

private:
    void OnCancelled() override { _inner.End(); }

    Lifetime& _inner;
};

} // namespace

int Census::LiveBindings()
{
    return tiedBindings;
}

void Tie::InsertBefore(Tie& position) noexcept
{
    previous = position.previous;
    next = &position;
    previous->next = this;
    position.previous = this;
}

void Tie::Unlink() noexcept
{
    previous->next = next;
    next->previous = previous;
    // Linked to itself again, a tie can be unlinked twice, or without ever having been inserted,
    // as `Retire` may do.
    previous = next = this;
}

void Lifetime::End()
{
    if (std::exchange(_ended, true))
        return;
    // The ring moves to the stack first: a cancellation may destroy or restart this very lifetime.
    Tie ring;
    // The local head takes the place of `_ring` among the ties. The loop ends because each
    // `Cancel` unlinks the tie at the front.
    ring.InsertBefore(_ring);
    _ring.Unlink();
    while (ring.next != &ring)
        ring.next->binding->Cancel();
}

void Lifetime::EndWith(Lifetime& outer)
{
    if (_ended)
        return;
    const Shared<Binding> nesting(new Nesting(*this));
    // At the front, so that it is gone before any other cancellation can destroy this lifetime.
    nesting->NewTie().InsertBefore(*_ring.next);
    // If `outer` has already ended, this cancels the nesting at once and so ends this lifetime
    // too.
    nesting->TieTo(outer);
}

void Lifetime::Restart(Lifetime& outer)
{
    End();
    _ended = false;
    EndWith(outer);
}

Tie& Binding::NewTie()
{
    // A binding is counted at its first tie only: tied to two lifetimes, it still adds one.
    if (!_tie.binding)
        ++tiedBindings;
    Tie& tie = _tie.binding ? *_furtherTies.emplace_back(std::make_unique<Tie>()) : _tie;
    tie.binding = this;
    return tie;
}

void Binding::TieTo(Lifetime& lifetime)
{
    if (!_active)
        return;
    if (lifetime.IsAlive())
        NewTie().InsertBefore(lifetime._ring);
    else
        Cancel();
}

Shared<Binding> Binding::Retire()
{
    if (std::exchange(_active, false) && _tie.binding)
        --tiedBindings;
    _tie.Unlink();
    for (const auto& tie : _furtherTies)
        tie->Unlink();
    Shared<Binding> follower = std::move(_follower);
    Release();
    return follower;
}

void Binding::Cancel()
{
    if (!_active)
        return;
    // `Retire` gives up the binding's reference to itself, so this one must keep it alive through
    // `OnCancelled`.
    const Shared<Binding> self(this);
    const Shared<Binding> follower = Retire();
    OnCancelled();
    if (follower)
        follower->Cancel();
}

void Subscription::Dispose() const
{
    if (_binding)
        _binding->Cancel();
}

Subscription Subscription::Until(Lifetime& lifetime) const
{
    Subscription self = *this;
    if (self._binding)
        self._binding->TieTo(lifetime);
    return self;
}

void Subscription::SetFollower(Binding* follower) const
{
    if (IsActive())
        _binding->SetFollower(follower);
}

void Subscriptions::Dispose()
{
    _span.Restart(_outer);
}

Subscription OnEnd(Lifetime& lifetime, std::function<void()> action)
{
    // On a lifetime that has already ended, the action runs before this returns.
    return Subscription(new EndAction(std::move(action))).Until(lifetime);
}

} // namespace cafe
