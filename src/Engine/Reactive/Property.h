#pragma once

#include "Engine/Reactive/Event.h"

namespace cafe
{

/// A value that tells a new subscriber what it is, and then each change. Hand it out as `const Property<T>&`.
template <class T> class Property
{
public:
    Property() = default;
    explicit Property(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value)
    {
        if (_value == value)
            return;
        _value = std::move(value);
        _changed.Raise(_value);
    }

    template <HandlerOf<T> F> Subscription Subscribe(Lifetime& lifetime, F&& handler) const
    {
        auto* listener = new detail::Listener<T>(MakeHandler<T>(std::forward<F>(handler)));
        Subscription subscription = _changed.List()->Add(lifetime, listener);
        listener->Call(_value);
        return subscription;
    }

    /// The changes alone, without the current value.
    const Event<T>& Changes() const { return _changed; }

    Stream<T> AsStream() const
    {
        return Stream<T>([this, list = _changed.List()](Lifetime& lifetime, Handler<T> handler) {
            return list->IsClosed() ? Subscription() : Subscribe(lifetime, std::move(handler));
        });
    }
    operator Stream<T>() const { return AsStream(); }

private:
    T _value{};
    Event<T> _changed;
};

} // namespace cafe
