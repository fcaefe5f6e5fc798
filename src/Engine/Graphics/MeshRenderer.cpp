/*
 * Hands meshes to the draw list: a plain renderer as a rigid mesh, a skinned one with its bones
 * and blend weight. A box renderer builds its own mesh when it is loaded and from then on draws
 * like a plain one.
 */
#include "Engine/Graphics/MeshRenderer.h"

#include "Engine/Graphics/DrawList.h"

namespace cafe
{

REGISTER_TYPE(MeshRenderer);
REGISTER_TYPE(SkinnedMeshRenderer);
REGISTER_TYPE(BoxRenderer);

void MeshRenderer::Describe(Fields& fields)
{
    DESCRIBE(fields, Mesh, Material, Tint, CastShadows, ReceiveShadows);
}

void MeshRenderer::Draw(DrawList& list) const
{
    list.Add(*this);
}

Bounds MeshRenderer::LocalBounds() const
{
    return Mesh ? Mesh->GetBounds() : Bounds();
}

void SkinnedMeshRenderer::Describe(Fields& fields)
{
    MeshRenderer::Describe(fields);
    DESCRIBE(fields, Bones, BlendShapeWeight);
}

void SkinnedMeshRenderer::Draw(DrawList& list) const
{
    // The list takes a share from 0 to 1, so a weight of 50 becomes 0.5.
    constexpr float FullWeight = 100;
    list.Add(*this, Bones, BlendShapeWeight / FullWeight);
}

void BoxRenderer::Describe(Fields& fields)
{
    DESCRIBE(fields, Size, Material, Tint, CastShadows, ReceiveShadows);
}

void BoxRenderer::OnLoaded()
{
    _box.Positions.clear();
    _box.Uvs.clear();
    _box.Indices.clear();
    const auto addFace = [this](Vec3 normal, Vec3 up) {
        // With this `right`, cross(up, right) gives back the normal, so the index order below
        // makes each face's front point outwards.
        const Vec3 right = glm::cross(normal, up);
        const auto first = static_cast<std::uint32_t>(_box.Positions.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        {
            // Adding `Up` before halving lifts the box onto its underside: the top face gets a
            // height of 1, the bottom 0, and the sides run from 0 to 1. `Size` then scales that.
            _box.Positions.push_back(((normal + Axis::Up) / 2.0f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * Size);
            _box.Uvs.push_back(uv);
        }
        _box.Indices.insert(_box.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    addFace(Axis::Up, Axis::Forward);
    // A flat piece has just this upward face; the others would have no area or coincide with it.
    if (Size.y > 0)
    {
        addFace(-Axis::Up, Axis::Forward);
        for (const Vec3& side : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward})
            addFace(side, Axis::Up);
    }
    // No two faces share vertices, so each keeps its own flat normal and the edges stay sharp.
    _box.RecalculateNormals();
    _box.RecalculateBounds();
    Mesh = _box;
}

} // namespace cafe
