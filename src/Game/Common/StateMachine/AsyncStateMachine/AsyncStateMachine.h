#pragma once

#include "Engine/Injection/Resolver.h"
#include "Engine/Tasks/Task.h"

#include <map>
#include <typeindex>

namespace cafe
{

/// One state of an asynchronous machine.
class IAsyncStateHandler : public virtual Interface
{
public:
    virtual Task<> OnEnterAsync() = 0;
    virtual Task<> OnExitAsync() = 0;
    /// Runs when the machine is idle again, so it may ask for the next state.
    virtual Task<> OnPostEnterAsync() = 0;
};

/// The type under which a handler is registered and asked for.
struct StateKey
{
    template <class T> static StateKey Of() { return {typeid(T), TypeName<T>()}; }

    std::type_index type;
    std::string_view name;
};

/// Runs one state at a time. A transition calls the setup with the new state, awaits the old state's exit and the new
/// one's enter, switches, and awaits the post-enter.
class IAsyncStateMachine : public virtual Interface
{
public:
    virtual bool InTranzition() const = 0;

    /// The machine keeps the handler for its whole life: `RegisterState(Share<AppStateMenu>())`.
    template <std::derived_from<IAsyncStateHandler> T> void RegisterState(std::shared_ptr<T> state)
    {
        Register(StateKey::Of<T>(), std::move(state));
    }

    /// Fails while another transition is running.
    template <std::derived_from<IAsyncStateHandler> T> Task<> GoToStateAsync(std::function<void(T&)> stateSetup = {})
    {
        return GoToAsync(StateKey::Of<T>(), Erase(std::move(stateSetup)));
    }

    /// Answers false while another transition is running.
    template <std::derived_from<IAsyncStateHandler> T>
    Task<bool> TryGoToStateAsync(std::function<void(T&)> stateSetup = {})
    {
        return TryGoToAsync(StateKey::Of<T>(), Erase(std::move(stateSetup)));
    }

protected:
    using StateSetup = std::function<void(IAsyncStateHandler&)>;

    virtual void Register(StateKey key, std::shared_ptr<IAsyncStateHandler> state) = 0;
    virtual Task<> GoToAsync(StateKey key, StateSetup stateSetup) = 0;
    virtual Task<bool> TryGoToAsync(StateKey key, StateSetup stateSetup) = 0;

private:
    template <class T> static StateSetup Erase(std::function<void(T&)> stateSetup)
    {
        if (!stateSetup)
            return {};
        return [setup = std::move(stateSetup)](IAsyncStateHandler& state) { setup(dynamic_cast<T&>(state)); };
    }
};

/// A transition belongs to the machine, so it finishes though whoever asked for it is gone.
class AsyncStateMachine : public Owner, public virtual IAsyncStateMachine
{
public:
    bool InTranzition() const final { return _inTranzition; }

protected:
    void Register(StateKey key, std::shared_ptr<IAsyncStateHandler> state) override;
    Task<> GoToAsync(StateKey key, StateSetup stateSetup) override;
    Task<bool> TryGoToAsync(StateKey key, StateSetup stateSetup) final;

private:
    Task<> GoToStateUnsafeAsync(StateKey key, StateSetup stateSetup);

    std::map<std::type_index, std::shared_ptr<IAsyncStateHandler>> _stateHandlers;
    IAsyncStateHandler* _currentState = nullptr;
    std::string_view _targetName;
    bool _inTranzition = false;
};

/// Injects every handler that it is given.
class DiAsyncStateMachine : public AsyncStateMachine
{
public:
    explicit DiAsyncStateMachine(Resolver& resolver) : _resolver(resolver) {}

protected:
    void Register(StateKey key, std::shared_ptr<IAsyncStateHandler> state) override;

private:
    Resolver& _resolver;
};

} // namespace cafe
