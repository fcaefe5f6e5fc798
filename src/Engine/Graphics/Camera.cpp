/*
 * Converts between world points and screen pixels for a perspective camera. The conversions and
 * `GetView` all go through `FocalLength`, so they agree on what is where on the screen.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Graphics/Graphics.h"

namespace cafe
{
namespace
{

constexpr float ReferenceAspect = 9.0f / 16;
/// Keeps a point in the camera's own plane from being divided by zero.
constexpr float LeastDepth = 1e-4f;

glm::ivec2 ScreenSize()
{
    // At least one pixel each way, so that a window of size zero causes no division by zero.
    return glm::max(Engine::Current().ScreenSize.Value(), 1);
}

/// How many pixels a metre covers at a distance of one metre.
float FocalLength(float fieldOfView)
{
    const Vec2 screen = ScreenSize();
    // The height of a 9:16 screen with the same area. 1080 by 1920 and 1920 by 1080 both give
    // 1920, so turning the screen keeps things the same size.
    const float referenceHeight = std::sqrt(screen.x * screen.y / ReferenceAspect);
    return referenceHeight / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

} // namespace

REGISTER_TYPE(Camera);

Camera* Camera::Main()
{
    Camera* main = nullptr;
    // The last camera visited wins, and the result is null when there is none.
    Graphics::Get().Cameras.ForEach([&main](Camera& camera) { main = &camera; });
    return main;
}

void Camera::Describe(Fields& fields)
{
    DESCRIBE(fields, FieldOfView, Near, Far, Background);
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const float depth = std::abs(local.z) < LeastDepth ? LeastDepth : local.z;
    return {Vec2(ScreenSize()) / 2.0f + Vec2(local) * FocalLength(FieldOfView) / depth, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const
{
    // Undoes `WorldToScreen`; `point.z` is the depth along the camera's forward axis, not the
    // distance to the point.
    const Vec2 slope = (Vec2(point) - Vec2(ScreenSize()) / 2.0f) / FocalLength(FieldOfView);
    return Object().Position() + Object().Rotation() * (Vec3(slope, 1) * point.z);
}

Vec3 Camera::RayThrough(Vec2 pixel) const
{
    return Normalized(ScreenToWorld({pixel, 1}) - Object().Position());
}

Viewpoint Camera::GetView() const
{
    // The angle that the real height covers: a `FieldOfView` of 60 stays 60 at 1080 by 1920 but
    // becomes about 36 at 1920 by 1080.
    const float vertical = glm::degrees(2 * std::atan(Vec2(ScreenSize()).y / 2 / FocalLength(FieldOfView)));
    return Viewpoint::Perspective(Object().Position(), Object().Rotation(), vertical, ScreenSize(), Near, Far);
}

void Camera::OnEnable()
{
    Graphics::Get().Cameras.Add(WhileEnabled(), *this);
}

} // namespace cafe
