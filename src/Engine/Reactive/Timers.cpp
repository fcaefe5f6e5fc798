/*
 * Offers delays, intervals and frame phases as streams that do nothing until subscribed to.
 * Subscribing to a delay arms a timer in the engine's shared TimerQueue, which holds it among the
 * fresh ones until a later frame, then in a heap for its clock. In the Timers phase the queue pops
 * what is due and calls it, and a repeating timer goes back among the fresh ones.
 */
#include "Engine/Reactive/Timers.h"

#include "Engine/Core/Engine.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace cafe
{
namespace
{

/// Keeps armed timers in a heap per clock, so that a waiting timer costs a frame nothing.
class TimerQueue final : public Owner
{
public:
    TimerQueue()
    {
        Engine::Current().On(Phase::Timers).Subscribe(*this, [this] { FireDue(); });
    }

    Subscription Arm(Lifetime& lifetime, Handler<> handler, float seconds, Clock clock, bool repeats)
    {
        const Shared listener(new detail::Listener<>(std::move(handler)));
        Push({Time::Now(clock) + seconds, 0, 0, listener, seconds, clock, repeats});
        return Subscription(listener.Get()).Until(lifetime);
    }

private:
    struct Timer
    {
        double due;
        std::uint64_t order;
        std::uint64_t armedIn;
        Shared<detail::Listener<>> listener;
        float period;
        Clock clock;
        bool repeats;

        /// Reversed, so that the heap's top is the earliest.
        bool operator<(const Timer& other) const { return std::tie(other.due, other.order) < std::tie(due, order); }
    };

    /// Frame times are floats: without it a second could come out a hair longer than sixty frames.
    static constexpr double Tolerance = 1e-6;

    void Push(Timer timer)
    {
        timer.order = _armed++;
        timer.armedIn = Time::Frame();
        _fresh.push_back(std::move(timer));
    }

    void AdmitFresh()
    {
        std::erase_if(_fresh, [this](const Timer& timer) {
            // A timer armed in this frame stays behind, so even a delay of zero waits for the next
            // one.
            if (timer.armedIn == Time::Frame())
                return false;
            auto& heap = _heaps[static_cast<int>(timer.clock)];
            heap.push_back(timer);
            std::push_heap(heap.begin(), heap.end());
            return true;
        });
    }

    void FireDue()
    {
        AdmitFresh();
        for (const Clock clock : {Clock::Game, Clock::Real})
        {
            auto& heap = _heaps[static_cast<int>(clock)];
            const double now = Time::Now(clock);
            // Handlers arm new timers into _fresh, never into this heap, so the loop ends even if
            // a handler arms a delay of zero.
            while (!heap.empty() && heap.front().due <= now + Tolerance)
            {
                std::pop_heap(heap.begin(), heap.end());
                Timer timer = std::move(heap.back());
                heap.pop_back();
                Fire(std::move(timer), now);
            }
        }
    }

    void Fire(Timer timer, double now)
    {
        // A timer cancelled while it waited also ends here: Call skips it, and it is not pushed
        // again.
        timer.listener->Call();
        if (!timer.repeats)
            timer.listener->Cancel();
        if (timer.listener->IsActive())
        {
            // Counting from the old due time avoids drift: period 0.5, due 1.0 and now 1.1 give
            // 1.5. After a long frame, with now at 2.7, the result is 2.7, so the missed firings
            // become one in the next frame.
            timer.due = std::max(timer.due + timer.period, now);
            Push(std::move(timer));
        }
    }

    std::array<std::vector<Timer>, 2> _heaps;
    std::vector<Timer> _fresh;
    std::uint64_t _armed = 0;
};

Stream<> TimerStream(float seconds, Clock clock, bool repeats)
{
    return Stream<>([=](Lifetime& lifetime, Handler<> handler) {
        return Engine::System<TimerQueue>().Arm(lifetime, std::move(handler), seconds, clock, repeats);
    });
}

} // namespace

Stream<> Delay(float seconds, Clock clock)
{
    return TimerStream(seconds, clock, false);
}

Stream<> NextFrame()
{
    return Delay(0);
}

Stream<> Every(float seconds, Clock clock)
{
    return TimerStream(seconds, clock, true);
}

Stream<> EveryFrame(Phase phase)
{
    return Stream<>([phase](Lifetime& lifetime, Handler<> handler) {
        return Engine::Current().On(phase).Subscribe(lifetime, std::move(handler));
    });
}

Stream<> WaitUntil(std::function<bool()> condition)
{
    return Stream<>([condition = std::move(condition)](Lifetime& lifetime, Handler<> handler) {
        // A lifetime that has already ended must not run the handler at once, so it takes the
        // ordinary path of subscribing.
        if (!lifetime.IsAlive() || !condition())
            return EveryFrame().Where(condition).First().Subscribe(lifetime, std::move(handler));
        handler();
        return Subscription();
    });
}

} // namespace cafe
