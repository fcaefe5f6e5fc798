/*
 * Poses meshes on the processor and merges them into batches that share a state. Build lists an
 * item for each mesh and one more for each outline to be shown, sorts them, and appends their
 * vertices and the triangles that face the eye. Shadow triangles gather in a separate list, joined
 * on at the end. AddTriangles reads the positions that AddVertices has just written, so the two
 * must run in that order. Batches keep bare texture pointers, which must stay valid until they are
 * drawn.
 */
#include "Host/Rendering/MeshBatcher.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Outline.h"

namespace cafe
{
namespace
{

constexpr std::int8_t Unit = 127;
/// Scenery lower than this hides nobody.
constexpr float LowestBlocker = 0.3f;

Color ColorOf(const MeshRenderer& renderer)
{
    return renderer.Material ? renderer.Material->Color * renderer.Tint : renderer.Tint;
}

// Tests the mesh's bounding sphere against the ray from the see-through sphere to the eye. With
// radius 1, the eye along z and a mesh 1.5 to the side and 5 ahead whose extents have length 1,
// the distance is 1.5, less than 1 + 1, so it may hide the sphere. It is a rough test that may
// also say yes to a near miss.
bool MayHideSphere(const MeshDraw& draw, const DrawList& list)
{
    const float radius = list.SeeThrough.w;
    if (radius <= 0 || draw.skinned || draw.bounds.Max().y < LowestBlocker)
        return false;
    const Vec3 toEye = Normalized(list.GetView().position - Vec3(list.SeeThrough));
    const Vec3 toMesh = draw.bounds.center - Vec3(list.SeeThrough);
    // A mesh on the far side of the sphere is measured from the sphere's centre, and not from a
    // ray stretched backwards.
    const float along = std::max(glm::dot(toMesh, toEye), 0.0f);
    return glm::distance(toMesh, toEye * along) < radius + glm::length(draw.bounds.extents);
}

// The weights are not normalised here, so they have to add up to 1 for the mesh to keep its size.
Mat4 Blended(const Mat4* bones, const VertexSkin& skin)
{
    Mat4 matrix = bones[skin.joints[0]] * skin.weights[0];
    for (int i = 1; i < 4; ++i)
    {
        if (skin.weights[i] > 0)
            matrix += bones[skin.joints[i]] * skin.weights[i];
    }
    return matrix;
}

/// The hull stands back from the eye, so that it shows round the silhouette and not in every crease.
Vec3 OnHull(Vec3 position, Vec3 normal, float width, Vec3 eye)
{
    constexpr float Setback = 0.15f;
    const Vec3 swollen = position + normal * width;
    return swollen + glm::normalize(swollen - eye) * Setback;
}

/// Seen along whichever of the world's axes the surface faces most.
Vec2 WorldUv(Vec3 position, Vec3 normal)
{
    const Vec3 facing = glm::abs(normal);
    // A floor takes its x and z, a wall facing along x takes z and y, and one facing along z takes
    // x and y.
    if (facing.y >= std::max(facing.x, facing.z))
        return {position.x, position.z};
    return {facing.x > facing.z ? position.z : position.x, position.y};
}

} // namespace

void MeshBatcher::Build(const DrawList& list)
{
    _vertices.clear();
    _indices.clear();
    _shadowIndices.clear();
    _batches.clear();
    ListItems(list);
    for (const Item& item : _items)
    {
        // Only neighbours are merged. Translucent items of one state with another state between
        // them stay in separate batches, which keeps their order from far to near.
        if (_batches.empty() || _batches.back().state != item.state)
            _batches.push_back({item.state, _indices.size(), 0});
        const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
        AddVertices(item, list);
        AddTriangles(item, list, firstVertex);
        _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
    }
    // The batches' own ranges stay valid, as the shadow casters' indices come after the last of
    // them.
    _indices.insert(_indices.end(), _shadowIndices.begin(), _shadowIndices.end());
}

void MeshBatcher::ListItems(const DrawList& list)
{
    _items.clear();
    const auto add = [&](const MeshDraw& draw, State state, bool isHull) {
        // Near things first and the ground last, from its top layer down, so that hidden pixels are never shaded.
        const float distance = glm::distance(draw.bounds.center, list.GetView().position);
        const float top = draw.bounds.Max().y;
        // Textured things lower than LowestBlocker get minus their height, and all else gets -0.3.
        // A rug with its top at 0.05 has -0.05 and a floor at 0 has 0, so walls come first, then
        // the rug, then the floor.
        const float layer = state.texture && top < LowestBlocker ? -top : -LowestBlocker;
        const std::uint32_t texture = state.texture ? state.texture->Id() : 0;
        _items.push_back({&draw, state, isHull,
                          state.translucent ? std::tuple(true, -distance, texture, false, 0.0f)
                                            : std::tuple(false, layer, texture, state.windowed, distance)});
    };
    for (const MeshDraw& draw : list.Meshes())
    {
        const MeshRenderer& renderer = *draw.renderer;
        const Texture* texture = renderer.Material ? renderer.Material->MainTexture.Get() : nullptr;
        const bool translucent = ColorOf(renderer).a < 1;
        const bool windowed = !translucent && MayHideSphere(draw, list);
        add(draw, {texture, translucent, windowed}, false);
        // The outline has no texture and is opaque, so it can share a batch with plain untextured
        // meshes.
        if (draw.visible && renderer.OutlinedBy && renderer.OutlinedBy->IsRunning())
            add(draw, {nullptr, false, windowed}, true);
    }
    // Items with equal keys keep the order of the draw list.
    std::ranges::stable_sort(_items, {}, &Item::order);
}

void MeshBatcher::AddVertices(const Item& item, const DrawList& list)
{
    static const Material plain;
    const MeshDraw& draw = *item.draw;
    const MeshRenderer& renderer = *draw.renderer;
    const Mesh& mesh = *renderer.Mesh;
    const Material& material = renderer.Material ? *renderer.Material : plain;
    const Mat4* matrices = list.MatricesOf(draw);

    const std::vector<Vec3>& normals = item.isHull ? mesh.HullNormals() : mesh.Normals;
    const Rgba tint = ToRgba(item.isHull ? renderer.OutlinedBy->Color : ColorOf(renderer));
    const bool vertexColors = !item.isHull && !mesh.Colors.empty();
    const bool tinted = tint != Rgba(255);
    const bool blended = draw.blend != 0 && !mesh.BlendShape.empty();
    const bool unlit = item.isHull || material.Unlit;
    const int lighting = unlit ? -Unit : renderer.ReceiveShadows ? Unit : 0;

    const std::size_t first = _vertices.size();
    _vertices.resize(first + mesh.Positions.size());
    // A rigid mesh uses this one matrix throughout, while a skinned one replaces it for every
    // vertex.
    Mat4 matrix = *matrices;
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i)
    {
        Vertex& vertex = _vertices[first + i];
        if (draw.skinned)
            matrix = Blended(matrices, mesh.Skin[i]);
        const Vec3 local = blended ? mesh.Positions[i] + mesh.BlendShape[i] * draw.blend : mesh.Positions[i];
        vertex.position = matrix * Vec4(local, 1);
        // A mesh out of view can still cast a shadow, for which its positions are enough.
        if (!draw.visible)
            continue;

        // The 0 in w keeps the matrix's translation out of a direction.
        Vec3 normal = normals.empty() ? Axis::Up : Vec3(matrix * Vec4(normals[i], 0));
        // The lower bound keeps a normal of length zero at zero, where a plain division would give
        // NaN.
        normal /= std::sqrt(std::max(glm::dot(normal, normal), 1e-20f));
        if (item.isHull)
            vertex.position = OnHull(vertex.position, normal, renderer.OutlinedBy->Width, list.GetView().position);
        vertex.normal = glm::i8vec4(normal * float(Unit), lighting);
        vertex.color = vertexColors ? mesh.Colors[i] : tint;
        if (vertexColors && tinted)
            vertex.color = glm::ivec4(vertex.color) * glm::ivec4(tint) / 255;
        if (item.state.texture)
        {
            const bool byWorld = material.WorldTiling || mesh.Uvs.empty();
            // World coordinates come from the posed position, so the pattern stays in place when
            // the mesh moves and runs on across neighbouring meshes.
            vertex.uv = (byWorld ? WorldUv(vertex.position, normal) : mesh.Uvs[i]) / material.TileSize;
        }
    }
}

void MeshBatcher::AddTriangles(const Item& item, const DrawList& list, std::uint32_t firstVertex)
{
    const MeshDraw& draw = *item.draw;
    const std::vector<std::uint32_t>& indices = draw.renderer->Mesh->Indices;
    const bool mirrored = glm::determinant(glm::mat3(*list.MatricesOf(draw))) < 0;
    // A mirroring matrix reverses the winding of the triangles, and a hull wants the faces turned
    // away. Either one flips the sign, and both together cancel out.
    const float outwards = mirrored != item.isHull ? -1.0f : 1.0f;
    const bool castsShadow = draw.castsShadow && !item.isHull && !item.state.translucent;
    const Vec3 eye = list.GetView().position;
    const Vec3 rays = list.Light().Direction;
    // An incomplete triangle at the end of the indices is left out.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const std::array corners{firstVertex + indices[i], firstVertex + indices[i + 1], firstVertex + indices[i + 2]};
        const Vec3 a = _vertices[corners[0]].position;
        // Points out of the front face, with a length of twice the triangle's area. A triangle
        // without area gives zero and passes neither test below.
        const Vec3 front =
            glm::cross(_vertices[corners[1]].position - a, _vertices[corners[2]].position - a) * outwards;
        const auto addTo = [&corners](std::vector<std::uint32_t>& triangles) {
            for (const std::uint32_t corner : corners)
                triangles.push_back(corner);
        };
        if (draw.visible && glm::dot(front, eye - a) > 0)
            addTo(_indices);
        // Keeps the faces whose front points against the light's direction, whether or not the eye
        // sees them. The test is apart from the one above, so a triangle may land in both lists,
        // one or neither.
        if (castsShadow && glm::dot(front, rays) < 0)
            addTo(_shadowIndices);
    }
}

} // namespace cafe
