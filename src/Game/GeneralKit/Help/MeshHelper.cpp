/*
 * Joins meshes by collecting their positions, texture coordinates and indices in parallel lists,
 * then concatenating each list in the same mesh order.
 */
#include "Game/GeneralKit/Help/MeshHelper.h"

#include "Game/GeneralKit/Help/ListHelper.h"

namespace cafe::MeshHelper
{

std::unique_ptr<Mesh> CombineMeshes(const std::vector<Ref<Mesh>>& meshes)
{
    std::vector<std::vector<Vec3>> positions;
    std::vector<std::vector<Vec2>> uvs;
    std::vector<std::vector<std::uint32_t>> indices;
    std::uint32_t verticesBefore = 0;
    for (const Ref<Mesh>& mesh : meshes)
    {
        positions.push_back(mesh->Positions);
        // One coordinate for each position, or those of later meshes would slide onto the wrong
        // vertices.
        uvs.emplace_back(mesh->Uvs).resize(mesh->Positions.size());
        // Indices count from their own mesh's first vertex: after a mesh of 4 vertices, index 0
        // becomes 4.
        for (std::uint32_t& index : indices.emplace_back(mesh->Indices))
            index += verticesBefore;
        verticesBefore += mesh->Positions.size();
    }

    auto combined = std::make_unique<Mesh>();
    combined->Positions = ListHelper::ConcatArrays(positions);
    combined->Uvs = ListHelper::ConcatArrays(uvs);
    combined->Indices = ListHelper::ConcatArrays(indices);
    combined->RecalculateBounds();
    combined->RecalculateNormals();
    combined->RecalculateTangents();
    return combined;
}

} // namespace cafe::MeshHelper
