#pragma once

#include "Engine/Core/Lifetime.h"

#include <concepts>
#include <functional>
#include <memory>

namespace cafe
{

template <class... Values> using Handler = std::function<void(const Values&...)>;

/// A callable that takes a stream's values, or none of them.
template <class F, class... Values>
concept HandlerOf = std::invocable<F&, const Values&...> || std::invocable<F&>;

template <class... Values, HandlerOf<Values...> F> Handler<Values...> MakeHandler(F&& handler)
{
    if constexpr (std::invocable<F&, const Values&...>)
        return std::forward<F>(handler);
    else
        return [handler = std::forward<F>(handler)](const Values&...) mutable { handler(); };
}

/// The listening side of an event, a property or a timer. Nothing runs until it is subscribed to or awaited.
template <class... Values> class [[nodiscard]] Stream
{
public:
    using Source = std::function<Subscription(Lifetime&, Handler<Values...>)>;

    explicit Stream(Source source) : _source(std::move(source)) {}

    template <HandlerOf<Values...> F> Subscription Subscribe(Lifetime& lifetime, F&& handler) const
    {
        return _source(lifetime, MakeHandler<Values...>(std::forward<F>(handler)));
    }

    /// Only the first event; the subscription has ended by the time the handler runs.
    Stream First() const
    {
        return Stream([source = _source](Lifetime& lifetime, Handler<Values...> handler) {
            struct Once
            {
                Subscription subscription;
                bool fired = false;
            };
            const auto once = std::make_shared<Once>();
            const Subscription subscription =
                source(lifetime, [once, handler = std::move(handler)](const Values&... values) {
                    once->fired = true;
                    // This end is no cancellation: a task that waits here goes on.
                    once->subscription.SetFollower(nullptr);
                    once->subscription.Dispose();
                    handler(values...);
                });
            if (once->fired)
                subscription.Dispose();
            once->subscription = subscription;
            return subscription;
        });
    }

    /// Only the events for which `test` holds.
    Stream Where(std::function<bool(const Values&...)> test) const
    {
        return Stream([source = _source, test = std::move(test)](Lifetime& lifetime, Handler<Values...> handler) {
            return source(lifetime, [test, handler = std::move(handler)](const Values&... values) {
                if (test(values...))
                    handler(values...);
            });
        });
    }

private:
    Source _source;
};

extern template class Stream<>;

} // namespace cafe
