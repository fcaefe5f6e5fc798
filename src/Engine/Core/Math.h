#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees unless a name says otherwise.
// Vectors start as zero, rotations and matrices as the identity.
namespace cafe
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis
{
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

/// An sRGB colour with straight alpha. Files spell it "#rrggbb", "#rrggbbaa" or as an object of its four members.
struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

/// None of these clamps `t`: an ease may overshoot.
template <class T> T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);
/// Turns by the shortest way.
Quat Lerp(const Quat& from, const Quat& to, float t);

inline float Clamp01(float value)
{
    return glm::clamp(value, 0.0f, 1.0f);
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The rotation that turns `Axis::Forward` along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace cafe
