#pragma once

#include "Engine/Graphics/Viewpoint.h"
#include "Engine/Scene/SceneObject.h"

namespace cafe
{

/// Shows the world on the screen, looking along its object's forward axis.
class Camera final : public Component
{
public:
    /// The running camera that was enabled last; null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// Pixels from the lower left, and in z the metres in front of the camera (negative behind it).
    Vec3 WorldToScreen(Vec3 point) const;
    /// The reverse.
    Vec3 ScreenToWorld(Vec3 point) const;
    /// The unit direction of the ray from the camera's position through a pixel.
    Vec3 RayThrough(Vec2 pixel) const;
    Viewpoint GetView() const;

    /// Vertical, on a 9:16 screen. A screen of another shape shows about as much of the world.
    float FieldOfView = 40;
    float Near = 1;
    float Far = 150;
    Color Background{0.62f, 0.84f, 0.96f};

private:
    void OnEnable() override;
};

} // namespace cafe
