#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Host/Rendering/TextureStore.h"

namespace cafe
{

/// Draws the sprites of one picture into the bound framebuffer, in as few calls as their textures allow.
class SpritePass
{
public:
    SpritePass(TextureStore& textures, FrameStatistics& statistics);

    void Prepare(const DrawList& list);
    /// The sprites that meshes can hide: it needs their depth buffer.
    void DrawAmongMeshes() const;
    void DrawOnTop() const;

private:
    struct Vertex
    {
        Vec4 clipPosition;
        Vec2 uv;
        Rgba color;
        float threshold;
    };

    /// Consecutive triangles that need the same state.
    struct Run
    {
        bool onTop;
        GLuint texture;
        float hue;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void Add(const SpriteStyle& style, std::span<const SpriteCorner> corners, const Mat4& toClip, bool onTop);
    void Draw(bool onTop) const;

    TextureStore& _textures;
    gl::Program _plain;
    gl::Program _hueShifted;
    gl::TriangleStream _stream;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

} // namespace cafe
