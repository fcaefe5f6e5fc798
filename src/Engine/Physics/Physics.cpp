/*
 * Answers overlap, tag and ray queries by taking candidates from the physics world and narrowing
 * them by layer, tag or exact shape.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

namespace cafe::Physics
{

std::span<Collider* const> OverlapSphere(Vec3 center, float radius, LayerMask layers)
{
    return PhysicsWorld::Get().Touching(Shape::Sphere(center, radius), layers);
}

bool IsTagNear(std::string_view tag, Vec3 center, float radius)
{
    return std::ranges::any_of(OverlapSphere(center, radius), [tag](const Collider* one) { return one->HasTag(tag); });
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers)
{
    // With a unit direction, the length and the reported distance are world distances, however
    // long a vector is passed in.
    direction = Normalized(direction);
    const Vec3 end = origin + direction * length;
    const Bounds span = Bounds::Between(glm::min(origin, end), glm::max(origin, end));
    std::optional<RayHit> nearest;
    for (const auto& [collider, shape] : PhysicsWorld::Get().Near(span))
    {
        if (collider->IsTrigger || !layers.Contains(collider->Object().Layer))
            continue;
        // Each hit shortens the ray for the candidates after it: once something is hit at 4 of 10,
        // a shape at 6 no longer counts.
        if (const auto distance = shape->Raycast(origin, direction, nearest ? nearest->distance : length))
            nearest = RayHit{collider, origin + direction * *distance, *distance};
    }
    return nearest;
}

} // namespace cafe::Physics
