#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Reactive/Event.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <tuple>
#include <variant>

namespace cafe
{

template <class T = void> class Task;

namespace detail
{

/// What a task's handle, its coroutine and its awaiter share. It is active until the coroutine finishes or is
/// cancelled; its follower is the task that awaits it.
class TaskCore : public Binding
{
public:
    void Begin(std::coroutine_handle<> frame, Lifetime& owner);
    void Resume();

    // These two may destroy the frame, so they must not be inlined into it.
    [[gnu::noinline]] void Suspend() noexcept;
    [[gnu::noinline]] void Finish() noexcept;

    void Fail(std::exception_ptr exception) { _exception = std::move(exception); }
    /// Nobody is going to look at the result: a failure is a fault from now on.
    void Abandon();
    void RethrowFailure();
    void AwaitFrom(TaskCore& awaiter);

    bool IsFinished() const { return _finished; }
    Lifetime& OwnerLifetime() const { return *_owner; }

private:
    void OnCancelled() override;
    void DestroyFrame();

    std::coroutine_handle<> _frame;
    Lifetime* _owner = nullptr;
    std::exception_ptr _exception;
    bool _running = true;
    bool _finished = false;
    bool _abandoned = false;
};

template <class T> struct TaskState final : TaskCore
{
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class... Values> class StreamAwaiter
{
public:
    StreamAwaiter(TaskCore& task, Stream<Values...> stream) : _task(task), _stream(std::move(stream)) {}
    StreamAwaiter(const StreamAwaiter&) = delete;
    StreamAwaiter& operator=(const StreamAwaiter&) = delete;
    ~StreamAwaiter() { Unsubscribe(); }

    bool await_ready()
    {
        if (!_task.IsActive())
            return false;
        _subscription = _stream.Subscribe(_task.OwnerLifetime(), [this](const Values&... values) {
            _values.emplace(values...);
            if (!_waiting)
                return;
            Unsubscribe();
            _task.Resume();
        });
        if (_values)
            Unsubscribe();
        else if (!_subscription.IsActive())
            _task.Cancel();
        _subscription.SetFollower(&_task);
        _waiting = true;
        return _values && _task.IsActive();
    }

    [[gnu::noinline]] void await_suspend(std::coroutine_handle<>) noexcept { _task.Suspend(); }

    decltype(auto) await_resume()
    {
        if constexpr (sizeof...(Values) == 1)
            return static_cast<std::tuple_element_t<0, std::tuple<Values...>>>(std::get<0>(*_values));
        else if constexpr (sizeof...(Values) > 1)
            return std::tuple<Values...>(*_values);
    }

private:
    void Unsubscribe()
    {
        _subscription.SetFollower(nullptr);
        _subscription.Dispose();
    }

    TaskCore& _task;
    Stream<Values...> _stream;
    Subscription _subscription;
    std::optional<std::tuple<Values...>> _values;
    bool _waiting = false;
};

template <class T> struct TaskAwaiter
{
    bool await_ready()
    {
        awaited._state->AwaitFrom(awaiter);
        return awaited.IsFinished() && awaiter.IsActive();
    }
    [[gnu::noinline]] void await_suspend(std::coroutine_handle<>) noexcept { awaiter.Suspend(); }
    T await_resume() { return awaited.Result(); }

    TaskCore& awaiter;
    Task<T> awaited;
};

struct FinalAwaiter
{
    bool await_ready() noexcept { return false; }
    [[gnu::noinline]] void await_suspend(std::coroutine_handle<>) noexcept { task.Finish(); }
    void await_resume() noexcept {}

    TaskCore& task;
};

template <class T> class PromiseBase
{
public:
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Give(frame, size); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*_state}; }
    void unhandled_exception() { _state->Fail(std::current_exception()); }

    template <class U> TaskAwaiter<U> await_transform(Task<U>&& task) { return {*_state, std::move(task)}; }
    template <class... Values> StreamAwaiter<Values...> await_transform(Stream<Values...> stream)
    {
        return {*_state, std::move(stream)};
    }
    /// Events, properties and tweens.
    template <class Source>
        requires requires(const Source& source) { source.AsStream(); }
    auto await_transform(const Source& source)
    {
        return await_transform(source.AsStream());
    }

protected:
    Shared<TaskState<T>> _state{new TaskState<T>};
};

template <class T> struct Returning : PromiseBase<T>
{
    void return_value(T value) { this->_state->result.emplace(std::move(value)); }
};

template <> struct Returning<void> : PromiseBase<void>
{
    void return_void() {}
};

template <class T> class Promise : public Returning<T>
{
public:
    /// The first argument is `*this` for a member function. There is no other constructor: a coroutine without an
    /// owner does not compile.
    template <class... Arguments> explicit Promise(Lifetime& owner, Arguments&...) : _owner(owner) {}

    Task<T> get_return_object()
    {
        this->_state->Begin(std::coroutine_handle<Promise>::from_promise(*this), _owner);
        return Task<T>(this->_state);
    }

private:
    Lifetime& _owner;
};

} // namespace detail

/// A coroutine that starts at once and runs to its first real wait. It belongs to the `Owner` whose member function it
/// is, or to the lifetime that is a free function's first parameter; when that ends it is destroyed, never resumed.
/// It can `co_await` a task, a stream (`Delay`, `NextFrame`, `WaitUntil`, a button's clicks), an event or a tween.
///
/// Awaiting is not owning: the awaited task carries on if its awaiter ends, and the awaiter is cancelled quietly if the
/// awaited task is. Take parameters by value and keep no iterator across a wait; `Finally` puts a flag back.
template <class T> class [[nodiscard]] Task
{
public:
    using promise_type = detail::Promise<T>;

    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept
    {
        std::swap(_state, other._state);
        return *this;
    }
    ~Task()
    {
        if (_state)
            _state->Abandon();
    }

    /// Lets it run without an awaiter; an exception out of it is a fault. The handle tells whether it still runs,
    /// cancels it, or ties it to a shorter lifetime.
    Subscription Detach() &&
    {
        _state->Abandon();
        return Subscription(_state.Get());
    }

    /// It returned or failed.
    bool IsFinished() const { return _state->IsFinished(); }
    bool IsCancelled() const { return !_state->IsActive() && !IsFinished(); }

    /// Takes the result of a finished task, or throws its exception.
    T Result()
    {
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return std::move(*_state->result);
    }

private:
    friend promise_type;
    friend detail::TaskAwaiter<T>;

    explicit Task(Shared<detail::TaskState<T>> state) : _state(std::move(state)) {}

    Shared<detail::TaskState<T>> _state;
};

} // namespace cafe
