#pragma once

#include "Host/Rendering/MeshBatcher.h"
#include "Host/Rendering/TextureStore.h"

namespace cafe
{

/// Draws the meshes of one picture, with their light and shadows.
class MeshPass
{
public:
    MeshPass(TextureStore& textures, FrameStatistics& statistics);

    /// Draws the shadow map, so it leaves another framebuffer bound.
    void Prepare(const DrawList& list);
    /// Into the bound framebuffer.
    void Draw(const DrawList& list);

private:
    void DrawShadowMap();
    const gl::Program& ProgramFor(const MeshBatcher::State& state);

    TextureStore& _textures;
    MeshBatcher _batcher;
    gl::TriangleStream _stream;
    gl::Program _depthOnly;
    /// By their defines; compiled on first use.
    std::map<std::string, gl::Program> _programs;
    gl::Texture _shadowMap;
    gl::Framebuffer _shadowTarget;
    Mat4 _worldToSun;
};

} // namespace cafe
