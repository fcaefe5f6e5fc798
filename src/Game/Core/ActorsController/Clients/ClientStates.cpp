/*
 * Takes a client through its visit as a chain of states, each of which sets up clips, tweens and
 * waits in OnEnter and leaves through GoTo or GoToOn. Later states rely on what earlier ones
 * stored on the client: the order made at the seat sets what it pays, and the position noted
 * before the hop is where it lands on getting up. Subscriptions are tied to Visit(), so they end
 * with their state. The nav agent stays off from the hop until ResumeAgent is called on the way to
 * the register.
 */
#include "Game/Core/ActorsController/Clients/ClientStates.h"

#include "Engine/Animation/Animator.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Tutorial/TutorialBaseAction.h"

namespace cafe
{

namespace
{
constexpr float JumpPower = 1.5f;
constexpr float JumpDuration = 1;
/// As a share of the clip that is faded to.
constexpr float PoseFade = 0.1f;
constexpr float OrderPollInterval = 0.2f;
constexpr float EatDuration = 3;
/// How much of the turn towards the register is made up in a second.
constexpr float TurnRate = 6;
} // namespace

bool AClientState::IsTableServed() const
{
    return Actor().CurrentTable->GetOrder()->IsCompleted();
}

// Tweens may have moved the body while the agent was off, so the agent is warped to it. The result
// is that of the warp.
bool AClientState::ResumeAgent() const
{
    Agent().SetEnabled(true);
    Agent().SetStopped(false);
    return Agent().Warp(Body().Position());
}

void MoveToCafeState::OnEnter()
{
    Anim().Play("Walk");
    GoToOn<MakeOrderState>(WalkTo(Agent(), Actor().TableSeatPoint().SeatPoint().Position(), ArrivalDistance));
}

void MakeOrderState::OnEnter()
{
    CafeClient& client = Actor();
    ICafeTable& table = *client.CurrentTable;
    // Must be taken before the body gets its new parent and starts to hop, as LeaveSeat jumps back
    // to this point.
    client.JumpToTablePosition = Body().Position();
    client.SetCurrentOrder(
        MakeOrder(client.CurrentCafe->Menu(), client.OrderSettings, table.ClientCountInSeat(), table.GetOrder().get()));
    client.CurrentCafe->CreateOrder(table, client.CurrentOrder());

    Agent().SetEnabled(false);
    // With the seat point as parent, the local zero that both tweens aim at is the seat itself.
    Body().SetParent(&client.TableSeatPoint().SeatPoint());
    Anim().Play("Jump");
    DuringVisit(Tweens::LocalRotate(Body(), Vec3(0), JumpDuration));
    DuringVisit(Tweens::LocalJump(Body(), Vec3(0), JumpPower, JumpDuration)).OnComplete(Visit(), [this] {
        GoTo<WaitOrderState>();
    });
}

void WaitOrderState::OnEnter()
{
    Anim().CrossFade("WaitOrder", PoseFade);
    GoToOn<EatingState>(Actor().CurrentTable->OnAccepterChangeValue());
    // The table's last signal may have come while the client was still in the air.
    GoToOn<EatingState>(
        Every(OrderPollInterval).Where([this] { return Actor().CurrentOrder()->IsCompleted() || IsTableServed(); }));
}

void EatingState::OnEnter()
{
    Anim().CrossFade("Eating", PoseFade);
    Delay(EatDuration).Subscribe(Visit(), [this] {
        // The whole table decides, not the client's own order. A client that has all of its own
        // goes back to waiting, where the poll returns it to eating after about 0.2 seconds, until
        // the table is served.
        if (IsTableServed())
            GoTo<MoveToPointOfPaymentState>();
        else
            GoTo<WaitOrderState>();
    });
}

void MoveToPointOfPaymentState::OnEnter()
{
    FindRegister();
    JoinQueue().Detach().Until(Visit());
}

void MoveToPointOfPaymentState::FindRegister()
{
    _register = Actor().CurrentCafe->GetAreaResponsibilityCafe<ICafeHall>()->GetCashRegisterController();
}

// Tries again at each move of the queue. A refused client keeps its seat, since LeaveSeat runs
// only once the register has taken it in.
Task<> MoveToPointOfPaymentState::JoinQueue()
{
    while (!_register->TryRegisterClientInQueue(Actor()))
    {
        Anim().CrossFade("WaitOrder", PoseFade);
        co_await _register->onQueueMoved;
    }
    LeaveSeat();
}

void MoveToPointOfPaymentState::LeaveSeat()
{
    Body().SetParent(nullptr);
    Anim().Play("Idle");
    DuringVisit(Tweens::Jump(Body(), Actor().JumpToTablePosition, JumpPower, JumpDuration)).OnComplete(Visit(), [this] {
        MoveToCashRegister();
    });
}

void MoveToPointOfPaymentState::MoveToCashRegister()
{
    const CashRegisterQueueData& queue = Actor().RegisterQueueData();
    HeadFor(*queue.StartTarget);
    if (queue.FrontCafeClient)
    {
        // The next target is looked up when the signal comes, not now. MoveUp signals in its turn,
        // so one step at the front passes back from client to client.
        queue.FrontCafeClient->OnMoveToNextPointInQueue().Subscribe(
            Visit(), [this] { MoveUp(Actor().RegisterQueueData().GetNextTarget()); });
    }
    EveryFrame().Subscribe(Visit(), [this] {
        AnimateLegs();
        if (HasArrived())
            StandInQueue();
    });
}

bool MoveToPointOfPaymentState::HeadFor(const SceneObject& point)
{
    _currentTarget = point.Position();
    return ResumeAgent() && Agent().SetDestination(_currentTarget);
}

void MoveToPointOfPaymentState::MoveUp(const SceneObject& point)
{
    // Without a path there is no signal, so the client behind does not follow a move that was not
    // made.
    if (HeadFor(point))
        Actor().SignalMoveInQueue();
}

void MoveToPointOfPaymentState::AnimateLegs()
{
    if (std::exchange(_isWalking, Agent().IsMoving()) != Agent().IsMoving())
        Anim().Play(_isWalking ? "Walk" : "Idle");
}

// Runs in each frame that the client spends within ArrivalDistance of its target, until it moves
// up or pays.
void MoveToPointOfPaymentState::StandInQueue()
{
    CafeClient& client = Actor();
    CashRegisterQueueData& queue = client.RegisterQueueData();
    if (!_isWalking)
        FaceRegister();

    if (!queue.IsFirst())
    {
        // It has missed a move of the queue if the one in front has gone and points are still left.
        if (!queue.FrontCafeClient || !_register->ClientInRegister(*queue.FrontCafeClient))
        {
            queue.Clear();
            MoveUp(*queue.EndTarget);
        }
    }
    else if (_register->CashierInPosition())
    {
        // The place is given up before the signal goes to the client behind. GoTo comes last: it
        // ends the visit, and with it the call in every frame, so the client pays once.
        PayCashier(client.CurrentOrder()->PaymentAmount());
        _register->RemoveClientFromQueue(client);
        client.SignalMoveInQueue();
        GoTo<MoveFromCafeState>();
    }
}

void MoveToPointOfPaymentState::FaceRegister()
{
    Vec3 towards = _register->RegisterView().Object().Position() - Body().Position();
    towards.y = 0;
    // At 60 frames a second this makes up 6/60, a tenth, of the remaining turn in a frame. The
    // clamp stops a frame longer than 1/6 second from turning too far.
    Body().SetRotation(Lerp(Body().Rotation(), LookRotation(towards), Clamp01(TurnRate * Time::Delta())));
}

void MoveToPointOfPaymentState::PayCashier(int amount)
{
    TutorialBaseAction::OnCompleted.Raise("Cash");
    Actor().clientView->MoneyContainer->GiveMoneyToCashier(*_register->Cashier(), amount, *Actor().MoneyService);
}

void MoveFromCafeState::OnEnter()
{
    CafeClient& client = Actor();
    if (!IsTableServed())
        client.CurrentTable->GetOrder()->CancelOrder();
    client.CurrentTable->RemoveClient(client);

    Body().SetParent(nullptr);
    ResumeAgent();
    Anim().Play("Walk");
    const Vec3 exit(client.SpawnPosition.x, Body().Position().y, client.SpawnPosition.z);
    WalkTo(Agent(), exit, ArrivalDistance).Subscribe(Visit(), [this] { Actor().Dispose(); });
}

} // namespace cafe
