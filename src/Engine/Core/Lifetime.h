#pragma once

#include "Engine/Core/Shared.h"

#include <functional>
#include <memory>
#include <vector>

namespace cafe
{

class Binding;

/// One link between a binding and a lifetime: a node of that lifetime's ring.
struct Tie
{
    Tie() = default;
    Tie(const Tie&) = delete;
    Tie& operator=(const Tie&) = delete;

    void InsertBefore(Tie& position) noexcept;
    void Unlink() noexcept;

    Tie* previous = this;
    Tie* next = this;
    Binding* binding = nullptr;
};

/// The span of time to which subscriptions, timers, tweens and tasks are tied. Ending it cancels them all.
class Lifetime
{
public:
    Lifetime() = default;
    ~Lifetime() { End(); }

    bool IsAlive() const { return !_ended; }
    void End();

    /// Makes this lifetime end no later than `outer`.
    void EndWith(Lifetime& outer);

    /// Ends the current span and begins a new one inside `outer`: one visit of a state, one stay in a zone.
    void Restart(Lifetime& outer);

private:
    friend class Binding;

    Tie _ring;
    bool _ended = false;
};

/// Something that goes on until it finishes or one of its lifetimes ends. It keeps itself alive while it is active.
class Binding : public Counted
{
public:
    bool IsActive() const { return _active; }
    void TieTo(Lifetime& lifetime);
    void Cancel();

    /// The follower (a task that waits for this binding) is cancelled along with it.
    void SetFollower(Binding* follower) { _follower = Shared<Binding>(follower); }

protected:
    Binding() { AddReference(); }

    /// Stops being active without counting as cancelled, and answers the follower. The caller holds a reference.
    Shared<Binding> Retire();
    virtual void OnCancelled() {}

    Binding* Follower() const { return _follower.Get(); }

private:
    friend class Lifetime;

    Tie& NewTie();

    Tie _tie;
    std::vector<std::unique_ptr<Tie>> _furtherTies;
    Shared<Binding> _follower;
    bool _active = true;
};

/// A handle on a running subscription, timer or detached task. Dropping the handle changes nothing.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(Binding* binding) : _binding(binding) {}

    bool IsActive() const { return _binding && _binding->IsActive(); }
    void Dispose() const;

    /// Also ends it with `lifetime`, typically a view's.
    Subscription Until(Lifetime& lifetime) const;

    template <class Collection> Subscription AddTo(Collection& collection) const
    {
        collection.Add(*this);
        return *this;
    }

    void SetFollower(Binding* follower) const;
    bool operator==(const Subscription& other) const { return _binding.Get() == other._binding.Get(); }

private:
    Shared<Binding> _binding;
};

/// Subscriptions that are ended together. It can be filled again afterwards.
class Subscriptions
{
public:
    void Add(const Subscription& subscription) { subscription.Until(_span); }
    void Dispose();

private:
    Lifetime _outer;
    Lifetime _span;
};

/// Runs `action` when `lifetime` ends or the subscription is disposed. The world may be half torn down by then: keep
/// it to giving something back.
Subscription OnEnd(Lifetime& lifetime, std::function<void()> action);

/// Runs an action when the block is left in any way, the cancellation of a waiting task included.
template <class Action> class [[nodiscard]] Finally
{
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { _action(); }

private:
    Action _action;
};

} // namespace cafe
