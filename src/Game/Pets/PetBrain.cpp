/*
 * Moves a pet through its navigation agent. Follow warps the agent to its start and then hands it
 * the target's position on every late frame, while a fixed-step subscription copies whether the
 * agent is moving into the animator. Configure sets the speed and appends the carry points.
 */
#include "Game/Pets/PetBrain.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Game/Pets/PetData.h"

namespace cafe
{

REGISTER_TYPE(PetBrain);
REGISTER_TYPE(PetData);
REGISTER_TYPE(PetsDatabase);

void PetBrain::Describe(Fields& fields)
{
    DESCRIBE(fields, _thisAgent, _rb, _productPosition, _offset, _animator);
}

void PetBrain::OnEnable()
{
    // Tied to the enabled state, so enabling the pet again does not leave two subscriptions
    // running.
    EveryFixedStep().Subscribe(WhileEnabled(), [this] {
        if (_animator)
            _animator->SetBool("Walk", _thisAgent->IsMoving());
    });
}

void PetBrain::Configure(const PetData& data)
{
    _thisAgent->Speed = data._speed;
    for (int i = 0; i < data._capacity; ++i)
    {
        SceneObject& point = SceneObject::Create("pose", _productPosition.Get());
        point.SetLocalPosition(_productPosition->LocalPosition() + static_cast<float>(i) * _offset);
        _positionss.emplace_back(point);
    }
}

void PetBrain::SetPosition(Vec3 point)
{
    _thisAgent->SetDestination(point);
}

void PetBrain::Follow(SceneObject& target, Vec3 start)
{
    _thisAgent->Warp(start);
    EveryLateFrame().Subscribe(*this, [this, &target] { SetPosition(target.Position()); }).Until(target);
}

void PetBrain::Park(SceneObject& point)
{
    _rb->IsKinematic = true;
    // The agent goes off before the reparenting, so that it does not steer the object away from
    // the zero local position set below.
    _thisAgent->SetEnabled(false);
    Object().SetParent(&point, Keep::LocalPose);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalScale(Vec3(1));
}

} // namespace cafe
