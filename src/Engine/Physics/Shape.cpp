/*
 * Tests shapes for touching, gaps and ray hits, treating each as an oriented box, the core, grown
 * by a radius. Once either shape has a radius, touching is decided by the gap between the cores;
 * two plain boxes are tested for a separating axis instead.
 */
#include "Engine/Physics/Shape.h"

#include <utility>

namespace cafe
{
namespace
{

constexpr float Precision = 1e-4f;

float ReachAlong(const Shape& box, Vec3 axis)
{
    // Multiplying from the left brings the axis into the box's own frame. For half sizes (1, 2, 3)
    // and a local axis (0.6, 0.8, 0) the reach is 0.6 + 1.6 = 2.2.
    return glm::dot(glm::abs(axis * box.axes), box.halfSize);
}

bool BoxesTouch(const Shape& a, const Shape& b)
{
    const auto separates = [&](Vec3 axis) {
        return std::abs(glm::dot(a.center - b.center, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis) + Precision;
    };
    for (int i = 0; i < 3; ++i)
    {
        if (separates(a.axes[i]) || separates(b.axes[i]))
            return false;
        for (int j = 0; j < 3; ++j)
        {
            // Parallel edges give a zero axis, on which both sides of the comparison vanish; the
            // added precision then keeps it from separating anything.
            if (separates(glm::cross(a.axes[i], b.axes[j])))
                return false;
        }
    }
    return true;
}

} // namespace

Bounds Shape::GetBounds() const
{
    return {center,
            glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius};
}

Vec3 Shape::NearestInCore(Vec3 point) const
{
    // Clamped in the box's own frame and turned back, so a point inside the core is returned as it
    // is.
    return center + axes * glm::clamp((point - center) * axes, -halfSize, halfSize);
}

// Hopping to the nearest point of each core in turn closes in on the gap; upright shapes are there at once.
Vec3 Shape::GapFrom(const Shape& other) const
{
    constexpr int MostHops = 16;
    // Starts from the rounded shape, since a sphere's core is a single point and the first hop
    // settles it. The sign flips because the gap points from the other shape to this one.
    if (radius == 0 && other.radius > 0)
        return -other.GapFrom(*this);

    Vec3 here = center;
    Vec3 there;
    for (int hop = 0; hop < MostHops; ++hop)
    {
        there = other.NearestInCore(here);
        const Vec3 before = std::exchange(here, NearestInCore(there));
        if (glm::distance(here, before) < Precision)
            break;
    }
    return here - there;
}

bool Shape::Touches(const Shape& other) const
{
    const float reach = radius + other.radius;
    return reach > 0 ? glm::length(GapFrom(other)) <= reach + Precision : BoxesTouch(*this, other);
}

// A convex shape lies wholly behind the plane at its nearest point, so the ray can leap to that plane.
std::optional<float> Shape::Raycast(Vec3 origin, Vec3 direction, float length) const
{
    constexpr int MostLeaps = 32;
    float travelled = 0;
    for (int leap = 0; leap < MostLeaps && travelled <= length; ++leap)
    {
        const Vec3 point = origin + direction * travelled;
        const Vec3 toCore = NearestInCore(point) - point;
        const float coreDistance = glm::length(toCore);
        const float distance = coreDistance - radius;
        // A ray that starts inside or at the surface reports no hit.
        if (distance <= Precision)
            return leap > 0 ? std::optional(travelled) : std::nullopt;
        const float approach = glm::dot(direction, toCore) / coreDistance;
        // Heading away from that plane or along it, the ray can never reach the shape.
        if (approach <= 0)
            break;
        // A surface 2 away, approached at a cosine of 0.5, allows a leap of 4.
        travelled += distance / approach;
    }
    return std::nullopt;
}

} // namespace cafe
