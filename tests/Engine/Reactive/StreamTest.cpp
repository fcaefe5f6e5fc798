/*
 * Pins down what subscribers may rely on: who is called when handlers are added, removed or
 * destroyed in the middle of a raise, when a subscription ends, and on which frame a timer fires.
 * Most tests let handlers write to a local log or counter and compare it after raising an event or
 * running frames.
 */
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

using testing::ElementsAre;
using StreamTest = EngineTest;

TEST_F(StreamTest, HandlersMayComeGoAndFailDuringARaise)
{
    std::string heard;
    Event<> event;
    Subscription second;
    event.First().Subscribe(*this, [&] {
        heard += 'a';
        second.Dispose();
        event.Subscribe(*this, [&] { heard += 'n'; });
        throw std::runtime_error("spilt");
    });
    second = event.Subscribe(*this, [&] { heard += 'b'; });
    event.Subscribe(*this, [&] { heard += 'c'; });
    // The first raise gives "ac": b was disposed before its turn, n was added too late for this
    // round, and the throw does not keep c from running. The second gives "cn", as First has
    // ended.
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "accn");
    EXPECT_THAT(TakeFaults(), ElementsAre("spilt"));
}

TEST_F(StreamTest, AHandlerMayDestroyItsEventAndItsLifetime)
{
    auto event = std::make_unique<Event<>>();
    auto lifetime = std::make_unique<Lifetime>();
    std::string heard;
    // The closure destroys both things that hold it and then reads its own capture, so the raise
    // has to keep a running handler alive. The second handler goes with the event and is not
    // called.
    event->Subscribe(*lifetime, [&, captured = std::string(100, 'x')] {
        lifetime.reset();
        event.reset();
        heard += captured.back();
    });
    event->Subscribe(*this, [&] { heard += 'b'; });
    event->Raise();
    EXPECT_EQ(heard, "x");
}

TEST_F(StreamTest, ASubscriptionEndsWithEitherLifetimeOrItsCollection)
{
    int calls = 0;
    Event<> event;
    Lifetime view;
    Lifetime over;
    over.End();
    Subscriptions collection;
    event.Subscribe(*this, [&] { ++calls; }).Until(view);
    event.Subscribe(*this, [&] { ++calls; }).AddTo(collection);
    // This lifetime is already over, so the handler is never called and the first raise counts 2.
    event.Subscribe(over, [&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 2);
    view.End();
    collection.Dispose();
    // A disposed collection can be filled again. Only this handler is left, which takes 2 to 12.
    event.Subscribe(*this, [&] { calls += 10; }).AddTo(collection);
    event.Raise();
    EXPECT_EQ(calls, 12);
}

TEST_F(StreamTest, APropertyTellsItsValueAndThenOnlyChanges)
{
    std::vector<int> all;
    std::vector<int> first;
    Property<int> money(5);
    // Subscribing delivers the current 5 at once. Setting 5 again and the second 6 are no changes
    // and stay silent.
    money.Subscribe(*this, [&](int value) { all.push_back(value); });
    money.AsStream().First().Subscribe(*this, [&](int value) { first.push_back(value); });
    for (const int value : {5, 6, 6, 5})
        money.Set(value);
    EXPECT_THAT(all, ElementsAre(5, 6, 5));
    EXPECT_THAT(first, ElementsAre(5));
}

TEST_F(StreamTest, TimersFireOnTheirFrameAndNeverInTheOneThatArmedThem)
{
    std::vector<std::uint64_t> frames;
    const auto note = [&] { frames.push_back(Time::Frame()); };
    Delay(1).Subscribe(*this, note);
    // Armed during frame 1, a delay of zero still waits for frame 2.
    EveryFrame(Phase::Input).First().Subscribe(*this, [&] { Delay(0).Subscribe(*this, note); });
    const Subscription repeating = Every(0.4f).Subscribe(*this, note);
    RunFrames(50);
    repeating.Dispose();
    RunFrames(50);
    // At 60 frames a second 0.4 seconds are 24 frames and one second is 60. The repeats due at 72
    // and 96 were disposed of.
    EXPECT_THAT(frames, ElementsAre(2, 24, 48, 60));
}

TEST_F(StreamTest, TheTimeScaleSlowsGameTimeAlone)
{
    int game = 0;
    int real = 0;
    int fixed = 0;
    Every(0.1f).Subscribe(*this, [&] { ++game; });
    Every(0.1f, Clock::Real).Subscribe(*this, [&] { ++real; });
    EveryFixedStep().Subscribe(*this, [&] { ++fixed; });
    Time::SetScale(0.25f);
    RunFor(2.05f);
    // Of 2.05 real seconds a quarter, 0.5125, passes in the game: 5 tenths and 25 steps of 0.02,
    // against 20 tenths of real time.
    EXPECT_EQ(std::tuple(game, real, fixed), std::tuple(5, 20, 25));

    const double before = Time::Now(Clock::Real);
    Engine::Current().Step(30);
    EXPECT_NEAR(Time::Now(Clock::Real) - before, Time::LongestFrame, 1e-6) << "a stall is capped";
}

} // namespace
} // namespace cafe
