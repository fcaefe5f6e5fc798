#pragma once

#include "Engine/Graphics/SpriteBatch.h"
#include "Engine/Graphics/Surroundings.h"
#include "Engine/Graphics/Viewpoint.h"

namespace cafe
{

class MeshRenderer;

/// One mesh that is in the picture, or whose shadow may be.
struct MeshDraw
{
    const MeshRenderer* renderer;
    Bounds bounds;
    bool visible;
    bool castsShadow;
    /// Its matrices in the list: one for a rigid mesh, else one for each bone.
    std::uint32_t firstMatrix;
    bool skinned;
    /// From 0 to 1.
    float blend;
};

/// Everything in one picture: what to draw, not how. It is valid until the world next changes.
class DrawList
{
public:
    /// Empties the list for a new picture.
    void Begin(const Viewpoint& view, const Lighting& light, Color background);
    /// Leaves out a mesh that cannot show in the picture.
    void Add(const MeshRenderer& renderer, std::span<const Ref<SceneObject>> bones = {}, float blend = 0);

    const Viewpoint& GetView() const { return _view; }
    const Lighting& Light() const { return _light; }
    Color Background() const { return _background; }
    std::span<const MeshDraw> Meshes() const { return _meshes; }
    /// From the mesh's space to the world, as posed when it was added.
    const Mat4* MatricesOf(const MeshDraw& draw) const { return &_matrices[draw.firstMatrix]; }

    SpriteBatch Sprites;
    /// The see-through sphere's centre, and in w its radius.
    Vec4 SeeThrough;

private:
    Viewpoint _view;
    Lighting _light;
    Color _background;
    std::vector<MeshDraw> _meshes;
    std::vector<Mat4> _matrices;
};

} // namespace cafe
