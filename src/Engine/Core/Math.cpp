/*
 * Builds and takes apart rotations and transforms on top of glm. `Normalized` answers zero for a
 * vector without direction, and `LookRotation` relies on that to spot degenerate input.
 */
#include "Engine/Core/Math.h"

#include <cmath>

namespace cafe
{

Color Lerp(const Color& from, const Color& to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(const Quat& from, const Quat& to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Vec3 Normalized(Vec3 vector)
{
    constexpr float Shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > Shortest ? vector / length : Vec3();
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation)
{
    constexpr float StraightUpOrDown = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the element slightly past 1, where `asin` would give NaN.
    const float pitch = std::asin(glm::clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes both: (90,
    // 30, 10) comes back as about (90, 20, 0).
    if (std::abs(m[2].y) > StraightUpOrDown)
        return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so another axis stands in, chosen never to be
    // parallel to `z`.
    if (x == Vec3())
        x = glm::normalize(glm::cross(std::abs(z.z) < 0.5f ? Axis::Forward : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace cafe
