/*
 * Describes the shared staff view, drives its walking animation from the agent, and runs the bar
 * that times a temporary unit.
 */
#include "Game/Core/ActorsController/Staff/StaffUnit.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Ui.h"

namespace cafe
{

void AStaffView::Describe(Fields& fields)
{
    DESCRIBE(fields, meshAgent, Anim, StartPosition);
}

void AStaffView::AnimateWalking()
{
    EveryFrame().Subscribe(*this, [this] {
        if (!meshAgent->IsMoving())
            return Anim->Play("Idle");
        Anim->Play("Walk");
        // Read every frame, so a speed changed later by an upgrade reaches the animation too.
        Anim->SetFloat("CurrentSpeed", meshAgent->Speed);
    });
}

Tween RunServiceTime(Image& bar)
{
    constexpr float ServiceTime = 180;
    bar.FillAmount = 0;
    return Tweens::Fill(bar, 1, ServiceTime);
}

} // namespace cafe
