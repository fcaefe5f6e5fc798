#pragma once

#include "Engine/Graphics/Geometry.h"

#include <optional>

namespace cafe
{

/// What a collider fills, in world space: everything within `radius` of a turned box, its core. A box has no radius,
/// a sphere's core is a point and a capsule's is a line.
struct Shape
{
    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    Bounds GetBounds() const;
    Vec3 NearestInCore(Vec3 point) const;
    /// The shortest way from the other shape's core to this one's. At least one of the two must be round.
    Vec3 GapFrom(const Shape& other) const;
    bool Touches(const Shape& other) const;
    /// How far along a unit direction the ray enters. A ray that starts inside misses.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction, float length) const;

    Vec3 center;
    glm::mat3 axes{1};
    Vec3 halfSize;
    float radius = 0;
};

} // namespace cafe
