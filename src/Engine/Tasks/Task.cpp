/*
 * Destroys a coroutine's frame once it has finished or been cancelled. Cancelling a suspended
 * coroutine destroys the frame at once; a running one keeps it until `Suspend` or `Finish`, since
 * running code cannot lose its own frame. A failure stays in `_exception` until the awaiter takes
 * it or, after `Abandon`, the log does.
 */
#include "Engine/Tasks/Task.h"

#include <stdexcept>

namespace cafe::detail
{

void TaskCore::Begin(std::coroutine_handle<> frame, Lifetime& owner)
{
    _frame = frame;
    _owner = &owner;
    TieTo(owner);
}

void TaskCore::Resume()
{
    if (!IsActive())
        return;
    _running = true;
    _frame.resume();
}

void TaskCore::Suspend() noexcept
{
    _running = false;
    // It was cancelled while it ran, and this is the first point at which it can go.
    if (!IsActive())
        DestroyFrame();
}

void TaskCore::Finish() noexcept
{
    // The frame's promise holds a reference to this object, possibly the last one.
    const Shared<TaskCore> self(this);
    _finished = true;
    const Shared<Binding> awaiter = IsActive() ? Retire() : Shared<Binding>();
    // The frame goes before the awaiter resumes, so the coroutine's locals are gone by then.
    DestroyFrame();
    if (_abandoned)
        Abandon();
    if (awaiter)
        static_cast<TaskCore&>(*awaiter).Resume();
}

void TaskCore::Abandon()
{
    _abandoned = true;
    if (_finished && _exception)
        Log::Fault(std::exchange(_exception, nullptr));
}

void TaskCore::RethrowFailure()
{
    if (!_finished)
        throw std::logic_error("The task has not finished");
    if (_exception)
        std::rethrow_exception(std::exchange(_exception, nullptr));
}

void TaskCore::AwaitFrom(TaskCore& awaiter)
{
    if (IsActive())
        SetFollower(&awaiter);
    else if (!_finished)
        awaiter.Cancel();
}

void TaskCore::OnCancelled()
{
    if (!_running)
        DestroyFrame();
}

void TaskCore::DestroyFrame()
{
    const Shared<TaskCore> self(this);
    std::exchange(_frame, nullptr).destroy();
}

} // namespace cafe::detail
