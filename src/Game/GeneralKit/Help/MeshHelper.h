#pragma once

#include "Engine/Graphics/Mesh.h"

namespace cafe::MeshHelper
{

/// One mesh of all the meshes' positions, texture coordinates (zero where a mesh has none) and triangles, with fresh
/// normals and tangents. Nothing else carries over.
std::unique_ptr<Mesh> CombineMeshes(const std::vector<Ref<Mesh>>& meshes);

} // namespace cafe::MeshHelper
