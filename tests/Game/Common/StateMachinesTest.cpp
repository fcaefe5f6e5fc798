/*
 * Checks the asynchronous state machines keyed by class and by enum, then an actor's states and
 * the state holder, by the exact order of their steps. Traced handlers write each step into a list
 * shared with the fixture and take a frame over it, which leaves a tranzition open long enough for
 * another request to be refused. TakeSteps empties that list between the stages of a test.
 */
#include "Game/Common/StateMachine/AsyncStateMachine/AsyncTypedStateMachine.h"
#include "Game/Common/StateMachine/StateHolder/StateHolder.h"
#include "Game/Common/StateMachine/StateMachine/StateMachine.h"
#include "Support/EngineTest.h"

namespace cafe
{

namespace
{

using testing::ElementsAre;
using Steps = std::vector<std::string>;

/// Notes each of its steps, which take a frame.
class Traced : public Owner,
               public virtual IAsyncStateHandler,
               public virtual IAsyncStateTranzition,
               public virtual IInjectable
{
public:
    Traced(std::string name, Steps& steps) : _name(std::move(name)), _steps(steps) {}

    void Inject(Resolver&) override { _steps.push_back("inject " + _name); }
    Task<> OnEnterAsync() override { return Step("enter"); }
    Task<> OnExitAsync() override { return Step("exit"); }
    Task<> DoTranzition() override { return Step("custom"); }
    Task<> OnPostEnterAsync() override
    {
        co_await Step("post");
        if (Then)
            co_await Then();
    }

    // Name of the step that is to throw, such as "enter".
    std::string FailingStep;
    // Run at the end of the post-enter step, so that a test can ask for another state from inside
    // it.
    std::function<Task<>()> Then;

private:
    Task<> Step(std::string step)
    {
        // Noted before the frame and before a failure, so a step that throws still shows in the
        // trace.
        _steps.push_back(step + " " + _name);
        co_await NextFrame();
        if (step == FailingStep)
            throw std::runtime_error("broken");
    }

    std::string _name;
    Steps& _steps;
};

struct Menu final : Traced
{
    using Traced::Traced;
};

struct Loading final : Traced
{
    using Traced::Traced;
};

enum class Room
{
    Hall,
    Kitchen,
    Yard
};

class StateMachinesTest : public EngineTest
{
protected:
    Steps TakeSteps() { return std::exchange(steps, {}); }
    void ExpectFailure(Task<> task, const std::string& message)
    {
        ASSERT_TRUE(RunUntil([&] { return task.IsFinished(); }));
        EXPECT_THAT([&] { task.Result(); }, FailsWith(message));
    }

    Steps steps;
    Resolver resolver{nullptr, {}};
    std::shared_ptr<Menu> menu = Share<Menu>("A", steps);
    std::shared_ptr<Loading> loading = Share<Loading>("B", steps);
};

TEST_F(StateMachinesTest, APostEnterMayAskForTheNextState)
{
    DiAsyncStateMachine machine(resolver);
    machine.RegisterState(menu);
    machine.RegisterState(loading);
    Await(machine.GoToStateAsync<Menu>());
    EXPECT_THAT(TakeSteps(), ElementsAre("inject A", "inject B", "enter A", "post A"));

    Await(machine.GoToStateAsync<Loading>([&](Loading& state) {
        steps.push_back("setup");
        state.Then = [&] { return machine.GoToStateAsync<Menu>(); };
    }));
    // The request from inside post B is accepted, so the machine counts as idle by then; the setup
    // runs before the old state is left.
    EXPECT_THAT(TakeSteps(), ElementsAre("setup", "exit A", "enter B", "post B", "exit B", "enter A", "post A"));
}

TEST_F(StateMachinesTest, RefusalsAndFailuresLeaveTheMachineUsable)
{
    AsyncStateMachine machine;
    machine.RegisterState(menu);
    machine.RegisterState(loading);
    EXPECT_THAT([&] { machine.RegisterState(Share<Menu>("C", steps)); },
                FailsWith("Already contains handler for state Menu"));
    // Traced is a base of both handlers, but the lookup goes by the exact registered class.
    ExpectFailure(machine.GoToStateAsync<Traced>(), "Can't find state handler for Traced");

    // Entering takes a frame, so both requests for Loading arrive during the tranzition: one
    // fails, the other answers false, and neither adds a step.
    Task<> running = machine.GoToStateAsync<Menu>();
    ExpectFailure(machine.GoToStateAsync<Loading>(),
                  "Can't go to state Loading because state machine is currently in tranzition to state Menu");
    EXPECT_FALSE(Await(machine.TryGoToStateAsync<Loading>()));
    Await(std::move(running));
    EXPECT_THAT(TakeSteps(), ElementsAre("enter A", "post A"));

    loading->FailingStep = "enter";
    ExpectFailure(machine.GoToStateAsync<Loading>(), "broken");
    EXPECT_TRUE(Await(machine.TryGoToStateAsync<Menu>()));
    // After B failed to enter, the machine still counts A as its state, hence the second exit A
    // before A is entered again.
    EXPECT_THAT(TakeSteps(), ElementsAre("exit A", "enter B", "exit A", "enter A", "post A"));
}

TEST_F(StateMachinesTest, TheTypedMachineGoesBackTheWayItCame)
{
    using enum Room;
    DiAsyncTypedStateMachine machine(resolver, Hall);
    machine.AttachStateHandler(Hall, menu);
    EXPECT_THAT([&] { machine.ThrowIfStateMissing(); }, FailsWith("Cant'f find state handler for Kitchen"));
    machine.AttachStateHandler(Kitchen, loading);
    machine.AttachEmptyStateHandler(Yard);
    machine.AttachCustomTranzition(Hall, Kitchen, menu);
    machine.ThrowIfStateMissing();
    EXPECT_THAT(TakeSteps(), ElementsAre("inject A", "inject B"));

    for (const Room room : {Hall, Kitchen, Yard})
        Await(machine.GoToStateAsync(room));
    // Going to Hall from Hall does nothing. The custom tranzition replaces exit A, enter B and
    // post B, and Yard has no steps of its own, so leaving Kitchen adds just exit B.
    EXPECT_THAT(TakeSteps(), ElementsAre("custom A", "exit B"));
    Await(machine.GoToPrevStateAsync());
    Await(machine.GoToPrevStateAsync());
    // The custom tranzition holds for Hall to Kitchen alone, so the way back goes through the
    // ordinary steps.
    EXPECT_THAT(TakeSteps(), ElementsAre("enter B", "post B", "exit B", "enter A", "post A"));
    EXPECT_EQ(machine.State().Value(), Hall);
    ExpectFailure(machine.GoToPrevStateAsync(), "No prev state found");
}

TEST_F(StateMachinesTest, TheTypedMachineIsIdleAfterAFailureAndWhenItTellsItsState)
{
    using enum Room;
    AsyncTypedStateMachine machine(Hall);
    machine.AttachStateHandler(Hall, menu);
    machine.AttachEmptyStateHandler(Yard);
    EXPECT_THAT([&] { machine.AttachStateHandler(Hall, loading); },
                FailsWith("Already ontains state handler for Hall"));
    // Hall is left before the handler for Kitchen is looked up, so the request spends a frame on
    // exit A, and Yard is refused meanwhile.
    Task<> running = machine.GoToStateAsync(Kitchen);
    ExpectFailure(machine.GoToStateAsync(Yard), "Attempt to change state while in tranzition");
    ExpectFailure(std::move(running), "Can't find state handler for Kitchen");
    EXPECT_TRUE(machine.HasPrevState());

    // The machine has to be idle when it tells of the change to Yard, or this request for Hall
    // would be refused. First() drops the later changes.
    machine.State().Changes().First().Subscribe(*this, [&] { machine.GoToStateAsync(Hall).Detach(); });
    Await(machine.GoToStateAsync(Yard));
    RunFrames(5);
    EXPECT_EQ(machine.State().Value(), Hall);
    EXPECT_THAT(steps, ElementsAre("exit A", "exit A", "enter A", "post A"));
}

struct Cat final : Owner, StateMachineHolder
{
    template <char Name> struct State final : ABaseState<Cat>
    {
        using ABaseState::ABaseState;
        void Enter() override
        {
            stateMachineHolder.trace += {stateMachineHolder.CurrentState() == this ? '+' : '?', Name};
        }
        void Exit() override
        {
            stateMachineHolder.trace += {stateMachineHolder.CurrentState() == this ? '-' : '?', Name};
        }
    };

    void InitStates() override
    {
        CreateStates<State<'a'>, State<'b'>>(*this);
        TryChangeState<State<'a'>>();
    }

    std::string trace;
};

TEST_F(StateMachinesTest, AnActorChangesStateByClass)
{
    const auto cat = Own<Cat>();
    cat->InitStates();
    cat->TryChangeState<Cat::State<'b'>>();
    cat->TryChangeState<Cat::State<'z'>>();
    cat->TryChangeState<Cat::State<'b'>>();
    // The state z was never created, so asking for it changes nothing, while asking for b again
    // leaves and enters it anew.
    EXPECT_EQ(cat->trace, "+a-a+b-b+b");
}

TEST_F(StateMachinesTest, AHolderAnnouncesAChangeBeforeMakingIt)
{
    StateHolder holder('a');
    std::string trace;
    holder.OnExitState().Subscribe(*this, [&](char state) { trace += {' ', '-', state}; });
    holder.OnEnterState().Subscribe(*this, [&](char state) { trace += {'+', state}; });
    holder.State().Changes().Subscribe(*this, [&](char state) { trace += {'=', state}; });
    holder.GoToState('b');
    holder.GoToState('b');
    for (int i = 0; i < 3; ++i)
        holder.GoToPrevState();
    // Repeating b fires exit and enter but no change of value, and is remembered: the first step
    // back goes from b to b, the second to a, and the third finds nothing.
    EXPECT_EQ(trace, " -a+b=b -b+b -b+b -b+a=a");
}

} // namespace

} // namespace cafe
