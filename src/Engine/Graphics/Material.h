#pragma once

#include "Engine/Graphics/Texture.h"

namespace cafe
{

/// How a mesh looks: its vertex colours times `Color` times `MainTexture`. It is shared, so a change shows on every
/// mesh that uses it. A `Color` with an alpha below 1 makes the mesh translucent.
class Material final : public Asset
{
public:
    void Describe(Fields& fields) override;

    cafe::Color Color;
    Ref<Texture> MainTexture;
    /// One repeat of the texture covers so many units of the mesh's texture coordinates, or so many metres.
    float TileSize = 1;
    /// Lays the texture out by position in the world, so that floors and walls of any size join without a seam.
    bool WorldTiling = false;
    /// Shows its colours as they are, in sun and shade alike.
    bool Unlit = false;
};

} // namespace cafe
