/*
 * Builds the view of a camera and decides what belongs in its picture. `Sees` combines two
 * separate questions: whether a box may reach into the frustum, and whether the object is meant
 * for this view or for a preview.
 */
#include "Engine/Graphics/Viewpoint.h"

#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Previews.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace cafe
{

Frustum::Frustum(const Mat4& worldToClip)
{
    // A point is inside when its clip x, y and z lie between -w and w. Each sum or difference of
    // rows is one of those limits as a plane, positive on the inside.
    const Mat4 rows = glm::transpose(worldToClip);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

Frustum Frustum::Empty()
{
    Frustum frustum;
    // A plane with no normal and a w of -1 measures -1 for any box, so `Touches` fails.
    frustum._planes[0].w = -1;
    return frustum;
}

bool Frustum::Touches(const Bounds& bounds) const
{
    return std::ranges::all_of(_planes, [&bounds](const Vec4& plane) {
        const Vec3 normal(plane);
        // Measures the box corner that is furthest inside the plane. For the plane x >= 0 and a
        // centre at x = -1, an extent of 2 gives 1 and passes, while 0.5 gives -0.5 and fails.
        return glm::dot(normal, bounds.center) + plane.w + glm::dot(glm::abs(normal), bounds.extents) >= 0;
    });
}

Viewpoint Viewpoint::Perspective(Vec3 position, Quat rotation, float fieldOfView, glm::ivec2 size, float near,
                                 float far)
{
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const Mat4 worldToClip = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near, far) *
                             glm::inverse(ComposeMatrix(position, rotation, Vec3(1)));
    return {position, rotation, worldToClip, Frustum(worldToClip), size};
}

bool Viewpoint::Sees(const SceneObject& object, float radius) const
{
    return frustum.Touches({object.Position(), Vec3(radius)}) && Includes(object);
}

bool Viewpoint::Includes(const SceneObject& object) const
{
    if (subject)
        return object.IsInside(*subject);
    // The screen leaves out whatever lies inside the subject of any preview camera; cameras
    // without a subject hide nothing.
    bool previewed = false;
    Graphics::Get().PreviewCameras.ForEach(
        [&](const PreviewCamera& camera) { previewed |= camera.Subject && object.IsInside(*camera.Subject); });
    return !previewed;
}

} // namespace cafe
