/*
 * Checks when coroutine tasks start, where their results and exceptions go, and what ends them
 * while they wait. Worker supplies the tasks; a test detaches them, runs frames and compares the
 * trace or the counters. The entry "left" comes from a guard inside the coroutine, so it also
 * appears when the coroutine is destroyed in the middle of a wait.
 */
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Worker final : Owner
{
    Task<int> Answer(float seconds)
    {
        co_await Delay(seconds);
        finished = true;
        co_return 42;
    }

    Task<int> Fail(bool atOnce)
    {
        // With `atOnce` the exception is thrown while the task is being called, before anyone can
        // await it.
        if (!atOnce)
            co_await NextFrame();
        throw std::runtime_error("burnt");
    }

    Task<> Await(Task<int> task, Trace* trace)
    {
        // Stands outside the try block, so "left" comes after the result or the message.
        const Finally leave([trace] { trace->push_back("left"); });
        try
        {
            trace->push_back(std::to_string(co_await std::move(task)));
        }
        catch (const std::runtime_error& error)
        {
            trace->push_back(error.what());
        }
    }

    /// Passes every kind of wait, and calls `between` before each.
    Task<> WaitForEverything(std::function<void()> between, Ref<Worker> other)
    {
        // Too long to be kept inside the string object, so the coroutine holds memory of its own
        // at each wait. A leak checker can then notice a coroutine that was not destroyed.
        const std::string onTheHeap(100, 'x');
        between();
        co_await Delay(0.05f);
        between();
        co_await NextFrame();
        between();
        co_await Tweens::Value(*this, 0.0f, 1.0f, 0.05f, [this](float now) { value = now; });
        between();
        co_await other->Answer(0.05f);
        between();
        // The first condition already holds when it is awaited; the second holds only from the
        // next frame on.
        co_await WaitUntil([] { return true; });
        co_await WaitUntil([next = Time::Frame() + 1] { return Time::Frame() >= next; });
        between();
        co_await EveryLateFrame();
        // This is the seventh call. Two tests below count on seven, so they must change along with
        // the waits here.
        between();
    }

    Task<> Listen(const Event<int>* event, Trace* trace)
    {
        const Finally leave([trace] { trace->push_back("left"); });
        trace->push_back(std::to_string(co_await *event));
    }

    bool finished = false;
    float value = 0;
};

using TaskTest = EngineTest;

TEST_F(TaskTest, ResultsAndExceptionsReachTheAwaiter)
{
    Trace trace;
    const auto worker = Own<Worker>();
    worker->Await(worker->Fail(true), &trace).Detach();
    EXPECT_THAT(trace, ElementsAre("burnt", "left")) << "a task starts at once";
    worker->Await(worker->Answer(0.5f), &trace).Detach();
    // Started after the half-second answer but fails on the next frame, which puts "burnt" ahead
    // of "42".
    worker->Await(worker->Fail(false), &trace).Detach();
    RunFor(1);
    EXPECT_THAT(trace, ElementsAre("burnt", "left", "burnt", "left", "42", "left"));
}

TEST_F(TaskTest, AFailureThatNobodyAwaitsIsOneFault)
{
    Trace trace;
    const auto worker = Own<Worker>();
    auto awaiter = Own<Worker>();
    worker->Fail(true).Detach();
    worker->Fail(false).Detach();
    awaiter->Await(worker->Fail(false), &trace).Detach();
    // The third failure comes a frame later and finds its awaiter gone, so it is reported like the
    // two that were never awaited.
    awaiter.reset();
    RunFrames(2);
    EXPECT_THAT(TakeFaults(), ElementsAre("burnt", "burnt", "burnt"));
    EXPECT_EQ(Engine::Current().GetLog().FaultCount(), 3);
}

TEST_F(TaskTest, AnAwaitedTaskFinishesThoughItsAwaiterIsGone)
{
    Trace trace;
    const auto worker = Own<Worker>();
    auto awaiter = Own<Worker>();
    awaiter->Await(worker->Answer(0.5f), &trace).Detach();
    awaiter.reset();
    RunFor(1);
    EXPECT_TRUE(worker->finished);
    EXPECT_THAT(trace, ElementsAre("left"));
}

TEST_F(TaskTest, AnAwaiterIsCancelledQuietlyWithWhatItAwaits)
{
    Trace trace;
    const auto awaiter = Own<Worker>();
    auto worker = Own<Worker>();
    auto event = std::make_unique<Event<int>>();
    const Subscription onTask = awaiter->Await(worker->Answer(0.5f), &trace).Detach();
    const Subscription onEvent = awaiter->Listen(event.get(), &trace).Detach();
    // Disposed at once, which accounts for the first "left". The other two come from resetting the
    // worker and the event while the awaiter itself lives on.
    awaiter->Listen(event.get(), &trace).Detach().Dispose();
    worker.reset();
    event.reset();
    EXPECT_FALSE(onTask.IsActive() || onEvent.IsActive());
    RunFor(1);
    EXPECT_THAT(trace, ElementsAre("left", "left", "left"));
}

TEST_F(TaskTest, AwaitingAnEventTakesItsFirstValue)
{
    Trace trace;
    Event<int> event;
    const auto worker = Own<Worker>();
    worker->Listen(&event, &trace).Detach();
    event.Raise(7);
    // The listening task ended with the first value, so this one reaches nobody.
    event.Raise(8);
    EXPECT_THAT(trace, ElementsAre("7", "left"));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(TaskTest, AnOwnerCanEndAtAnyWait)
{
    const auto other = Own<Worker>();
    int furthest = 0;
    for (int frames = 0; frames < 18; ++frames)
    {
        int steps = 0;
        auto worker = Own<Worker>();
        worker->WaitForEverything([&steps] { ++steps; }, *other).Detach();
        RunFrames(frames);
        worker.reset();
        // Noted after the worker is gone; the half second that follows must not add a step. The
        // value of the last round remains after the loop and shows that 17 frames get past all the
        // waits, so a longer WaitForEverything needs more rounds.
        furthest = steps;
        RunFor(0.5f);
        EXPECT_EQ(steps, furthest) << "ended after " << frames << " frames";
    }
    EXPECT_EQ(furthest, 7);
}

TEST_F(TaskTest, AnOwnerCanEndFromInsideItsOwnTask)
{
    const auto other = Own<Worker>();
    for (int last = 1; last <= 7; ++last)
    {
        int steps = 0;
        auto worker = Own<Worker>();
        // The task starts inside the call, so with `last` at 1 the worker is gone before the call
        // returns. The reference does not keep it alive; using it afterwards throws an error that
        // names the type.
        const Ref<Worker> watch = *worker;
        const auto step = [&] {
            if (++steps == last)
                worker.reset();
        };
        watch->WaitForEverything(step, *other).Detach();
        RunFor(0.5f);
        EXPECT_EQ(steps, last);
        EXPECT_THAT([&] { watch->finished = true; }, FailsWith("Worker"));
    }
}

TEST_F(TaskTest, ATaskEndsWithTheVisitThatItIsTiedTo)
{
    const auto worker = Own<Worker>();
    Lifetime visit;
    worker->Answer(0.1f).Detach().Until(visit);
    // Ends the task tied to the visit so far. The same object then serves the next task, which
    // runs to its end.
    visit.Restart(*worker);
    RunFor(1);
    EXPECT_FALSE(worker->finished);
    worker->Answer(0.1f).Detach().Until(visit);
    RunFor(1);
    EXPECT_TRUE(worker->finished);
}

} // namespace
} // namespace cafe
