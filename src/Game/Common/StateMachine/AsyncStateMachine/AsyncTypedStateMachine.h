#pragma once

#include "Engine/Reactive/Property.h"
#include "Engine/Storage/Fields.h"
#include "Game/Common/StateMachine/AsyncStateMachine/AsyncStateMachine.h"

#include <set>

namespace cafe
{

/// Takes the place of the handlers between two given states.
class IAsyncStateTranzition : public virtual Interface
{
public:
    virtual Task<> DoTranzition() = 0;
};

/// A machine whose states are the values (0 to 31) of an `enum class`, and which can go back the way it came.
template <class T> class IAsyncTypedStateMachine : public virtual Interface
{
public:
    virtual const Property<T>& State() const = 0;

    /// Both fail while a transition is running. Going to the current state does nothing.
    virtual Task<> GoToStateAsync(T state) = 0;
    virtual Task<> GoToPrevStateAsync() = 0;

    /// The state is entered and left without a handler, even if it has one.
    virtual void AttachEmptyStateHandler(T targetState) = 0;
    virtual void AttachStateHandler(T targetState, std::shared_ptr<IAsyncStateHandler> stateHandler) = 0;
    /// For this direction only.
    virtual void AttachCustomTranzition(T from, T to, std::shared_ptr<IAsyncStateTranzition> tranzition) = 0;

    /// Names the lowest state that has no handler and is not marked as empty.
    virtual void ThrowIfStateMissing() const = 0;
};

template <class T> class AsyncTypedStateMachine : public Owner, public virtual IAsyncTypedStateMachine<T>
{
public:
    /// The start state is never entered, but the first transition exits it.
    explicit AsyncTypedStateMachine(T startState) : _state(startState) {}

    const Property<T>& State() const final { return _state; }
    bool HasPrevState() const { return !_statesHistory.empty(); }

    Task<> GoToStateAsync(T state) override
    {
        ThrowIfBusy();
        if (state == _state.Value())
            co_return;
        _statesHistory.push_back(_state.Value());
        co_await DoTranzitionAsync(_state.Value(), state);
    }

    Task<> GoToPrevStateAsync() override
    {
        ThrowIfBusy();
        if (!HasPrevState())
            throw std::logic_error("No prev state found");
        const T previous = _statesHistory.back();
        _statesHistory.pop_back();
        co_await DoTranzitionAsync(_state.Value(), previous);
    }

    void AttachEmptyStateHandler(T targetState) final { _ignoredStates.insert(targetState); }

    void AttachStateHandler(T targetState, std::shared_ptr<IAsyncStateHandler> stateHandler) override
    {
        if (!_stateHandlers.try_emplace(targetState, std::move(stateHandler)).second)
            throw std::logic_error(fmt::format("Already ontains state handler for {}", EnumName(targetState)));
    }

    void AttachCustomTranzition(T from, T to, std::shared_ptr<IAsyncStateTranzition> tranzition) override
    {
        if (FindCustomTranzition(from, to))
        {
            throw std::logic_error(
                fmt::format("Already contains custom tranzition for {} -> {}", EnumName(from), EnumName(to)));
        }
        _customTranzitions.push_back({from, to, std::move(tranzition)});
    }

    void ThrowIfStateMissing() const final
    {
        for (const T state : States())
        {
            if (!_stateHandlers.contains(state) && !_ignoredStates.contains(state))
                throw std::logic_error(fmt::format("Cant'f find state handler for {}", EnumName(state)));
        }
    }

private:
    struct CustomTranzitionEntry
    {
        T From;
        T To;
        std::shared_ptr<IAsyncStateTranzition> Tranzition;
    };

    static std::vector<T> States()
    {
        std::vector<T> states;
        for (int value = 0; value <= detail::LargestNamedEnumerator; ++value)
        {
            if (!EnumName(static_cast<T>(value)).empty())
                states.push_back(static_cast<T>(value));
        }
        return states;
    }

    void ThrowIfBusy() const
    {
        if (_inTranzition)
            throw std::logic_error("Attempt to change state while in tranzition");
    }

    IAsyncStateTranzition* FindCustomTranzition(T from, T to) const
    {
        for (const CustomTranzitionEntry& entry : _customTranzitions)
        {
            if (entry.From == from && entry.To == to)
                return entry.Tranzition.get();
        }
        return nullptr;
    }

    /// Null for a state that needs none.
    IAsyncStateHandler* HandlerFor(T state) const
    {
        if (_ignoredStates.contains(state))
            return nullptr;
        if (!_stateHandlers.contains(state))
            throw std::logic_error(fmt::format("Can't find state handler for {}", EnumName(state)));
        return _stateHandlers.at(state).get();
    }

    Task<> DoTranzitionAsync(T from, T to)
    {
        IAsyncStateHandler* entered = nullptr;
        {
            _inTranzition = true;
            const Finally idle([this] { _inTranzition = false; });
            if (IAsyncStateTranzition* custom = FindCustomTranzition(from, to))
                co_await custom->DoTranzition();
            else
            {
                if (IAsyncStateHandler* left = HandlerFor(from))
                    co_await left->OnExitAsync();
                entered = HandlerFor(to);
                if (entered)
                    co_await entered->OnEnterAsync();
            }
        }
        // The machine is idle by now, so a subscriber may ask for the next state at once.
        _state.Set(to);
        if (entered)
            co_await entered->OnPostEnterAsync();
    }

    Property<T> _state;
    std::vector<T> _statesHistory;
    std::set<T> _ignoredStates;
    std::map<T, std::shared_ptr<IAsyncStateHandler>> _stateHandlers;
    std::vector<CustomTranzitionEntry> _customTranzitions;
    bool _inTranzition = false;
};

/// Injects every handler that it is given.
template <class T> class DiAsyncTypedStateMachine : public AsyncTypedStateMachine<T>
{
public:
    DiAsyncTypedStateMachine(Resolver& resolver, T startState)
        : AsyncTypedStateMachine<T>(startState), _objectResolver(resolver)
    {
    }

    void AttachStateHandler(T targetState, std::shared_ptr<IAsyncStateHandler> stateHandler) override
    {
        _objectResolver.InjectInto(dynamic_cast<Owner&>(*stateHandler));
        AsyncTypedStateMachine<T>::AttachStateHandler(targetState, std::move(stateHandler));
    }

private:
    Resolver& _objectResolver;
};

} // namespace cafe
