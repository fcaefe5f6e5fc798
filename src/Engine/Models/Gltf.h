#pragma once

#include "Engine/Assets/Asset.h"

namespace cafe
{

/// Reads a binary glTF file as a `Model`, mirroring x to make it left-handed. It takes what our art scripts write: one
/// root, one primitive and at most one blend shape a mesh, colours by vertex, and linear keys of position, rotation and
/// scale. Anything else, and any damage, is a `DataError`.
std::unique_ptr<Asset> ImportGltf(const std::filesystem::path& file);

} // namespace cafe
