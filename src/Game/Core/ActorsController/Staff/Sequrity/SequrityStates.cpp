/*
 * Moves the guard from wandering through chase and fight to the door, and then back to wandering.
 * Chase enters this sequence from outside; afterwards each state picks the next one itself. The
 * chase steers anew in every frame because its target moves.
 */
#include "Game/Core/ActorsController/Staff/Sequrity/SequrityStates.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Ui/Label.h"
#include "Game/Core/Triggers/FreeSpot.h"
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{
namespace
{

constexpr float WanderInterval = 2;
constexpr FreeSpotSearch Wandering{.range = 10, .clearance = 1, .floorRange = 0.5f, .leastDistance = 2};
constexpr float JumpDistance = 5;
constexpr float JumpPower = 2;
constexpr float JumpTime = 0.5f;
constexpr float AtDoorDistance = 1;

} // namespace

void WaitHater::OnEnter()
{
    _guard.GetView().debugText->SetText("WaitHater");
    Every(WanderInterval).Subscribe(Visit(), [this] {
        // If no spot is found, the guard keeps its old destination until the next try.
        if (const auto spot = FindFreeSpot(_guard.Position(), Wandering))
            _guard.Agent().SetDestination(*spot);
    });
}

void MoveToHater::OnEnter()
{
    _guard.GetView().debugText->SetText("MoveToHater");
    EveryFrame().Subscribe(Visit(), [this] { Follow(); });
}

void MoveToHater::Follow()
{
    // The troublemaker can be gone before the guard reaches it, so this is checked in every frame
    // before its position is read.
    if (!_guard.HasHater())
        return GoTo<WaitHater>();

    Vec3 target = _guard.GetView()._haterTransform->Position();
    target.y = 0;
    _guard.Agent().SetStopped(false);
    _guard.Agent().SetDestination(target);
    if (_guard.IsNear(target, JumpDistance))
    {
        Tweens::LocalJump(_guard.GetView().Object(), target, JumpPower, JumpTime);
        // The fight begins as the jump starts, not as it lands. Leaving the state ends the
        // following, so the next frame cannot start a second jump.
        GoTo<FghtingClub>();
    }
}

void FghtingClub::OnEnter()
{
    ParticleSystem& cloud = *_guard.GetView()._particleSystem;
    cloud.Play();
    cloud.Object().Get<SoundsCollector>().InteractSound(false);
    // The same duration holds the troublemaker and times the guard's own exit from the fight: a
    // cloud of 3 seconds gives 3 seconds for both.
    _guard.FightToHater(cloud.Duration);
    Delay(cloud.Duration).Subscribe(*this, [this] { GoTo<EscortToExit>(); });
    _guard.GetView().debugText->SetText("FightingClub");
}

void EscortToExit::OnEnter()
{
    _guard.GetView().debugText->SetText("EscortToExit");
    _guard.Agent().SetStopped(false);
    GoToOn<WaitHater>(WalkTo(_guard.Agent(), _guard.GetView()._doorPosition, AtDoorDistance));
}

} // namespace cafe
