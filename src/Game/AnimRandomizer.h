#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "Engine/Navigation/NavAgent.h"

namespace cafe
{

/// A decorative figure that wanders between waypoints. It starts its clip at a random moment, so that a crowd of
/// copies does not move in step. What an enabling starts goes on until the figure is destroyed.
class AnimRandomizer final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Starts the clip within one clip length from now.
    Task<> Test2();

private:
    void OnEnable() override;
    Task<> SetOff();
    Task<> Wander();

    Ref<Animator> _animator;
    std::vector<Ref<SceneObject>> _dots;
    Ref<AnimationClip> _clip;
    Ref<NavAgent> _agent;
    Vec3 _targetPose;
};

} // namespace cafe
