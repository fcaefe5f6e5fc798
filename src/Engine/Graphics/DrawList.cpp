#include "Engine/Graphics/DrawList.h"

#include "Engine/Graphics/MeshRenderer.h"

namespace cafe
{
namespace
{

/// How far a pose may reach out of the mesh's bounds, as a share of their largest half size.
constexpr float PoseReach = 0.7f;
/// What rises no higher above the ground has no shadow worth drawing.
constexpr float FlatHeight = 0.06f;

/// The space between a box and its shadow on the ground.
Bounds ShadowOf(const Bounds& bounds, Vec3 rays)
{
    constexpr float LowestSun = 0.1f;
    return bounds.Union({bounds.center + rays * (bounds.Max().y / std::max(-rays.y, LowestSun)), bounds.extents});
}

} // namespace

void DrawList::Begin(const Viewpoint& view, const Lighting& light, Color background)
{
    _view = view;
    _light = light;
    _light.Direction = Normalized(light.Direction);
    _background = background;
    _meshes.clear();
    _matrices.clear();
    Sprites.Clear();
    SeeThrough = {};
}

void DrawList::Add(const MeshRenderer& renderer, std::span<const Ref<SceneObject>> bones, float blend)
{
    const Mesh* mesh = renderer.Mesh.Get();
    if (!mesh)
        return;
    const SceneObject& object = renderer.Object();
    const bool skinned = !bones.empty() && !mesh->Skin.empty() && bones.size() == mesh->BindPoses.size();
    Bounds bounds = mesh->GetBounds().Transformed(object.WorldMatrix());
    if (bounds.extents == Vec3())
        return;
    if (skinned || blend != 0)
        bounds.extents += std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z}) * PoseReach;

    const bool visible = _view.frustum.Touches(bounds);
    const bool castsShadow = renderer.CastShadows && !_view.subject && bounds.Max().y > FlatHeight &&
                             (visible || _view.frustum.Touches(ShadowOf(bounds, _light.Direction)));
    if (!(visible || castsShadow) || !_view.Includes(object))
        return;

    const auto firstMatrix = static_cast<std::uint32_t>(_matrices.size());
    if (!skinned)
        _matrices.push_back(object.WorldMatrix());
    for (std::size_t i = 0; skinned && i < bones.size(); ++i)
        _matrices.push_back(bones[i] ? bones[i]->WorldMatrix() * mesh->BindPoses[i] : object.WorldMatrix());
    _meshes.push_back({&renderer, bounds, visible, castsShadow, firstMatrix, skinned, blend});
}

} // namespace cafe
