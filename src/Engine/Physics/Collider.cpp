/*
 * Turns the colliders' fields into world-space shapes and registers them with the physics world
 * while they are enabled. Enabling only queues a collider: the world asks for its shape when it
 * next catches up, and again after the object's pose version changes. A measure altered on its own
 * later goes unnoticed until then.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace cafe
{

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);
REGISTER_TYPE(RigidBody);

void Collider::Describe(Fields& fields)
{
    DESCRIBE(fields, IsTrigger, Center);
}

void Collider::OnEnable()
{
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(*this);
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    DESCRIBE(fields, Size);
}

Shape BoxCollider::WorldShape() const
{
    // The absolute value keeps the half sizes of a mirrored object from turning negative, which
    // would upset the clamp in Shape.
    return {.center = Object().ToWorld(Center),
            .axes = glm::mat3_cast(Object().Rotation()),
            .halfSize = glm::abs(Size * Object().WorldScale()) / 2.0f};
}

void SphereCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    DESCRIBE(fields, Radius);
}

Shape SphereCollider::WorldShape() const
{
    const Vec3 scale = glm::abs(Object().WorldScale());
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 under (1, 3, 2) becomes 1.5.
    return Shape::Sphere(Object().ToWorld(Center), Radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    DESCRIBE(fields, Radius, Height);
}

Shape CapsuleCollider::WorldShape() const
{
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float radius = Radius * std::max(scale.x, scale.z);
    // The height includes both caps, so height 2 with radius 0.5 leaves a core of half length 0.5.
    // A capsule too short for its caps becomes a sphere.
    return {.center = Object().ToWorld(Center),
            .axes = glm::mat3_cast(Object().Rotation()),
            .halfSize = {0, std::max(Height * scale.y / 2 - radius, 0.0f), 0},
            .radius = radius};
}

void RigidBody::Describe(Fields& fields)
{
    DESCRIBE(fields, IsKinematic);
}

} // namespace cafe
