#include "Game/Core/Cafe/Kitchen/MachineWorker.h"

#include "Engine/Animation/Animator.h"

namespace cafe
{

namespace
{
constexpr float TurnTime = 0.5f;
}

REGISTER_TYPE(FluidMakeWorker);

void FluidMakeWorker::Describe(Fields& fields)
{
    DESCRIBE(fields, _point, _animator);
}

void FluidMakeWorker::OnEnable()
{
    _startRot = Object().Rotation();
    StopAnim();
}

void FluidMakeWorker::PlayAnim()
{
    Log::Error("Do Play worker Anim");
    TurnTo(_point->Rotation());
    _animator->Play("Cooking");
}

void FluidMakeWorker::StopAnim()
{
    // The machine is stopped once while it is still locked, before the figure knows which way it faces.
    if (!IsRunning())
        return;
    _animator->Play("Idle");
    TurnTo(_startRot);
}

void FluidMakeWorker::TurnTo(Quat rotation)
{
    _turn.Kill();
    _turn = Tweens::Rotate(Object(), ToEuler(rotation), TurnTime);
}

} // namespace cafe
