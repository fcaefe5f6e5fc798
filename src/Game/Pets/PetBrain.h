#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Animator;
class NavAgent;
class PetData;
class RigidBody;

/// A companion that follows the hero and carries what does not fit on the tray.
class PetBrain final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Gives it its speed and its carry points. Once for a pet.
    void Configure(const PetData& data);
    /// Sends it walking there.
    void SetPosition(Vec3 point);
    /// Puts it at `start`, and keeps it walking to `target` for as long as both last.
    void Follow(SceneObject& target, Vec3 start);
    /// Makes it stand on a point, as a part of that.
    void Park(SceneObject& point);

    /// The carry points that it adds to the hero's tray.
    std::vector<Ref<SceneObject>> _positionss;

private:
    void OnEnable() override;

    Ref<NavAgent> _thisAgent;
    Ref<RigidBody> _rb;
    /// The parent of the carry points, and the step from one to the next.
    Ref<SceneObject> _productPosition;
    Vec3 _offset;
    Ref<Animator> _animator;
};

} // namespace cafe
