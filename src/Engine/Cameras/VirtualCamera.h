#pragma once

#include "Engine/Scene/Component.h"

namespace cafe
{

/// A point of view. The main camera takes the place, turn and lens of the enabled one with the highest priority (the
/// youngest of equals), and glides over when another takes the lead.
class VirtualCamera final : public Component
{
public:
    void Describe(Fields& fields) override;

    int Priority = 0;
    /// What a `ThirdPersonFollow` on the same object keeps in view. Without them the camera stays where it is put.
    Ref<SceneObject> Follow;
    /// Vertical, in degrees.
    float FieldOfView = 35;
    /// How long the glide to this camera takes.
    float BlendSeconds = 1.2f;

private:
    void OnEnable() override;
};

/// Moves a virtual camera with its target. The camera keeps its own rotation, whichever way the target turns.
class ThirdPersonFollow final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// The camera looks at the point this far above the target, from this far away.
    float VerticalArmLength = 1;
    float CameraDistance = 20;
    /// The seconds in which it makes up most of its lag. A new target is jumped to.
    float Damping = 0.25f;

private:
    friend class CameraDirector;

    void OnEnable() override;
    void Move();

    Ref<VirtualCamera> _camera;
    Ref<SceneObject> _target;
    Vec3 _anchor;
};

} // namespace cafe
