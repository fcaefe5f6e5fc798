/*
 * Sets up the guard, starts its service time and points it at a troublemaker. The service time is
 * bound to the guard and not to a state, so it ends the guard's stay even in the middle of a
 * chase. The second Init uses the view that the first one provides.
 */
#include "Game/Core/ActorsController/Staff/Sequrity/Sequrity.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Staff/Sequrity/SequrityStates.h"

namespace cafe
{

REGISTER_TYPE(SequrityView);

void SequrityView::Describe(Fields& fields)
{
    AStaffView::Describe(fields);
    DESCRIBE(fields, _particleSystem, debugText, _filledImage);
}

void Sequrity::Init(IActorView& view)
{
    AStaffUnit::Init(view);
    RunServiceTime(*_view->_filledImage).OnComplete(*this, [this] { Vanish().Detach(); });
    _view->AnimateWalking();
}

void Sequrity::Init(DisposeAction disposeAction, Vec3 position)
{
    _disposeAction = std::move(disposeAction);
    _view->Object().SetPosition(position);
}

void Sequrity::InitStates()
{
    CreateStates<WaitHater, FghtingClub, EscortToExit, MoveToHater>(*this);
    TryChangeState<WaitHater>();
}

void Sequrity::Chase(IHater& hater)
{
    // Both references must be set before the state changes, because MoveToHater falls back to
    // wandering when HasHater is false.
    _view->_haterTransform = hater.ActorView().ViewTransform();
    _hater = hater;
    ChangeState<MoveToHater>();
}

} // namespace cafe
