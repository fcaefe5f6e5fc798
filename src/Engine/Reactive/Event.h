#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Reactive/Stream.h"

#include <vector>

namespace cafe
{
namespace detail
{

/// One subscribed handler. It outlives a call in which it is cancelled.
template <class... Values> class Listener final : public Binding
{
public:
    explicit Listener(Handler<Values...> handler) : _handler(std::move(handler)) {}

    /// The caller holds a reference.
    void Call(const Values&... values)
    {
        if (!IsActive())
            return;
        ++_calls;
        Guarded([&] { _handler(values...); });
        --_calls;
        if (!IsActive())
            OnCancelled();
    }

private:
    void OnCancelled() override
    {
        if (_calls == 0)
            _handler = nullptr;
    }

    Handler<Values...> _handler;
    int _calls = 0;
};

/// The listeners of one event. It outlives a raise in which the event is destroyed.
class ListenerList final : public Counted
{
public:
    Subscription Add(Lifetime& lifetime, Binding* listener);
    void Close();
    bool IsClosed() const { return _closed; }
    bool HasListeners() const;

    template <class... Values> void Raise(const Values&... values)
    {
        const Shared<ListenerList> self(this);
        bool anyGone = false;
        ++_raises;
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i)
        {
            auto& listener = static_cast<Listener<Values...>&>(*_listeners[i]);
            listener.Call(values...);
            anyGone |= !listener.IsActive();
        }
        --_raises;
        if (anyGone)
            Sweep();
    }

private:
    void Sweep();

    std::vector<Shared<Binding>> _listeners;
    int _raises = 0;
    bool _closed = false;
};

} // namespace detail

/// Tells its subscribers, in the order in which they subscribed. Handlers may subscribe and unsubscribe during a raise
/// (newcomers hear the next one), and an exception out of one is a fault that does not reach the others.
/// A process-wide event is a `static inline Event<>`.
template <class... Values> class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event()
    {
        if (_list)
            _list->Close();
    }

    template <HandlerOf<Values...> F> Subscription Subscribe(Lifetime& lifetime, F&& handler) const
    {
        return List()->Add(lifetime, new Listener(MakeHandler<Values...>(std::forward<F>(handler))));
    }

    void Raise(const Values&... values)
    {
        if (_list)
            _list->template Raise<Values...>(values...);
    }

    bool HasSubscribers() const { return _list && _list->HasListeners(); }

    Stream<Values...> AsStream() const
    {
        return Stream<Values...>([list = List()](Lifetime& lifetime, Handler<Values...> handler) {
            return list->Add(lifetime, new Listener(std::move(handler)));
        });
    }
    operator Stream<Values...>() const { return AsStream(); }
    Stream<Values...> First() const { return AsStream().First(); }

private:
    template <class> friend class Property;
    using Listener = detail::Listener<Values...>;

    const Shared<detail::ListenerList>& List() const
    {
        if (!_list)
            _list = Shared(new detail::ListenerList);
        return _list;
    }

    mutable Shared<detail::ListenerList> _list;
};

} // namespace cafe
