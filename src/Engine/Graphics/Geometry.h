#pragma once

#include "Engine/Core/Math.h"

#include <glm/ext/vector_uint4_sized.hpp>

namespace cafe
{

/// An axis-aligned rectangle from its lower left to its upper right corner.
struct Rect
{
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    /// Shrunk by left, bottom, right, top.
    Rect Inset(Vec4 by) const { return {min + Vec2(by.x, by.y), max - Vec2(by.z, by.w)}; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds
{
    Vec3 center;
    /// Half the size.
    Vec3 extents;

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Bounds Union(const Bounds& other) const
    {
        return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    /// The box round this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const
    {
        return {Vec3(matrix * Vec4(center, 1)), glm::abs(Vec3(matrix[0])) * extents.x +
                                                    glm::abs(Vec3(matrix[1])) * extents.y +
                                                    glm::abs(Vec3(matrix[2])) * extents.z};
    }
};

/// A `Color` in four bytes: sRGB with straight alpha.
using Rgba = glm::u8vec4;

inline Rgba ToRgba(Color color)
{
    return Rgba(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace cafe
