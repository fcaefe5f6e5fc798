#pragma once

#include "Engine/Graphics/Geometry.h"

#include <array>

namespace cafe
{

class SceneObject;

/// The space that a projection shows.
class Frustum
{
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);
    static Frustum Empty();

    /// Errs on the side of yes.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

/// Where one picture is seen from.
struct Viewpoint
{
    static Viewpoint Perspective(Vec3 position, Quat rotation, float fieldOfView, glm::ivec2 size, float near,
                                 float far);

    /// Whether something within `radius` of the object may be in the picture: for skipping work on what is not.
    bool Sees(const SceneObject& object, float radius) const;
    /// Whether the object belongs to this picture at all: a preview's subject is shown by that preview alone.
    bool Includes(const SceneObject& object) const;

    Vec3 position;
    Quat rotation;
    Mat4 worldToClip;
    Frustum frustum;
    /// In pixels.
    glm::ivec2 size;
    /// A preview shows this object and what is below it. Null for the screen.
    const SceneObject* subject = nullptr;
};

} // namespace cafe
