/*
 * Keeps an event's handlers alive, adds new ones and cancels them all when the event is destroyed,
 * putting off clean-up while a raise is under way.
 */
#include "Engine/Reactive/Event.h"

#include <algorithm>

namespace cafe
{

template class Stream<>;

namespace detail
{

Subscription ListenerList::Add(Lifetime& lifetime, Binding* listener)
{
    const Subscription subscription(listener);
    if (_closed)
    {
        subscription.Dispose();
        return subscription;
    }
    // An event that is seldom raised must not collect the dead for ever.
    if (_listeners.size() == _listeners.capacity())
        Sweep();
    _listeners.emplace_back(listener);
    return subscription.Until(lifetime);
}

void ListenerList::Close()
{
    _closed = true;
    // Counts as a raise, so that a raise begun from within a cancellation cannot sweep the vector
    // while this loop walks it.
    ++_raises;
    for (const auto& listener : _listeners)
        listener->Cancel();
    --_raises;
}

bool ListenerList::HasListeners() const
{
    return std::any_of(_listeners.begin(), _listeners.end(), [](const auto& one) { return one->IsActive(); });
}

void ListenerList::Sweep()
{
    if (_raises == 0)
        std::erase_if(_listeners, [](const auto& listener) { return !listener->IsActive(); });
}

} // namespace detail
} // namespace cafe
