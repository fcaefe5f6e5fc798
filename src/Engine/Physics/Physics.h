#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

#include <span>

namespace cafe
{

struct RayHit
{
    Collider* collider;
    Vec3 point;
    float distance;
};

/// Questions about the enabled colliders, as they stand at the moment. None of them allocates.
namespace Physics
{

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// All that touch the sphere, triggers included, the longest enabled first. Valid until the next overlap query.
std::span<Collider* const> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
/// Whether any of those has the tag.
bool IsTagNear(std::string_view tag, Vec3 center, float radius);

/// The nearest solid collider along the ray; triggers and whatever the ray starts in let it pass.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = LayerMask::All());

} // namespace Physics

} // namespace cafe
