/*
 * Turns a sprite batch into one list of triangles, cut into runs that share a texture, a hue and a
 * layer. Prepare projects the corners on the processor, so sprites of different spaces can share a
 * run, and uploads everything once. DrawAmongMeshes and DrawOnTop then walk the same runs, each
 * drawing those of its own layer. The runs hold places handed out by the texture store, so they
 * serve only the list that was prepared last.
 */
#include "Host/Rendering/SpritePass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace cafe
{
namespace
{

// Positions arrive already projected. Colour and threshold are flat because all corners of a fan
// carry the same ones.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float threshold;
out vec2 vUv;
flat out vec4 vColor;
flat out float vThreshold;

void main()
{
    gl_Position = clipPosition;
    vUv = uv;
    vColor = color;
    vThreshold = threshold;
})";

// Above a threshold of 0, alpha is read as a height whose contour is the sprite's edge, softened
// over one pixel: at threshold 0.5, alpha 0.52 and a change of 0.1 per pixel, coverage is 0.7. The
// lower limit of 0.001 avoids dividing by zero where alpha is even. HUE turns the colour around
// the grey axis, which leaves greys alone and works on premultiplied colours too.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform float hueAngle;
in vec2 vUv;
flat in vec4 vColor;
flat in float vThreshold;
out vec4 result;

const float Sharpening = -0.4;

void main()
{
    vec4 texel = texture(picture, vUv, Sharpening);
    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.001);
    float coverage = clamp((texel.a - vThreshold) / perPixel + 0.5, 0.0, 1.0);
    result = (vThreshold > 0.0 ? vec4(coverage) : texel) * vColor;
#ifdef HUE
    const vec3 grey = vec3(0.57735);
    result.rgb = mix(grey * dot(grey, result.rgb), result.rgb, cos(hueAngle)) + cross(grey, result.rgb) * sin(hueAngle);
#endif
})";

/// Markers are drawn this far above where they are, which clears floors and rugs.
constexpr float FloorLift = 0.045f;

Mat4 ToClip(SpriteSpace space, const Viewpoint& view)
{
    // The lift comes before the projection, so it is a height in the world and not on the screen.
    if (space == SpriteSpace::Floor)
        return glm::translate(view.worldToClip, Axis::Up * FloorLift);
    if (space != SpriteSpace::Screen)
        return view.worldToClip;
    Mat4 flat = glm::ortho(0.0f, Vec2(view.size).x, 0.0f, Vec2(view.size).y);
    // Screen sprites are measured in pixels from the bottom left. Without this column a corner's z
    // has no effect, so it cannot push the sprite out of the clip range.
    flat[2] = Vec4(0);
    return flat;
}

} // namespace

SpritePass::SpritePass(TextureStore& textures, FrameStatistics& statistics)
    : _textures(textures), _plain(VertexShader, FragmentShader),
      _hueShifted(VertexShader, FragmentShader, "#define HUE"), _stream(sizeof(Vertex),
                                                                        {{4, GL_FLOAT, offsetof(Vertex, clipPosition)},
                                                                         {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                                         {1, GL_FLOAT, offsetof(Vertex, threshold)}},
                                                                        statistics)
{
}

void SpritePass::Prepare(const DrawList& list)
{
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    const SpriteBatch& batch = list.Sprites;
    // Has to be done for the whole batch before the first Add: admitting may empty the atlas, and
    // places looked up earlier would then point at other pictures.
    _textures.Admit(batch);
    for (const auto& group : batch.Groups())
    {
        // The test below relies on the order of SpriteSpace: WorldOverlay and whatever follows it
        // go on top of the meshes.
        const Mat4 toClip = ToClip(group.space, list.GetView());
        for (const auto& fan : batch.FansOf(group))
            Add(fan.style, batch.CornersOf(fan), toClip, group.space >= SpriteSpace::WorldOverlay);
    }
    _stream.Upload(std::as_bytes(std::span(_vertices)), _indices);
}

void SpritePass::Add(const SpriteStyle& style, std::span<const SpriteCorner> corners, const Mat4& toClip, bool onTop)
{
    const auto [texture, uv] = _textures.PlaceOf(style.texture);
    // Only neighbours are joined, which keeps the order in which sprites cover each other. Two
    // atlas sprites, one with its own texture and another from the atlas make three runs.
    if (_runs.empty() || _runs.back().onTop != onTop || _runs.back().texture != texture ||
        _runs.back().hue != style.hue)
        _runs.push_back({onTop, texture, style.hue, _indices.size(), 0});

    // With premultiplied colours, light that is added is simply light that covers nothing.
    const float alpha = Clamp01(style.color.a);
    // Orange (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5), or the same with alpha 0 when
    // additive.
    const Rgba color = ToRgba(style.color.WithAlpha(1) * Color{alpha, alpha, alpha, style.additive ? 0 : alpha});
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const SpriteCorner& corner : corners)
        _vertices.push_back(
            {toClip * Vec4(corner.position, 1), uv.min + corner.uv * uv.Size(), color, style.threshold});
    // Every triangle shares the fan's first corner: four corners give 0 1 2 and 0 2 3, counted
    // from first. Fewer than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    // Counted from the run's start, so it takes in the fans that joined the run earlier.
    _runs.back().indexCount = _indices.size() - _runs.back().firstIndex;
}

void SpritePass::DrawAmongMeshes() const
{
    glEnable(GL_DEPTH_TEST);
    // Meshes hide these sprites, but the sprites leave no depth, so among themselves the later one
    // covers the earlier.
    glDepthMask(GL_FALSE);
    Draw(false);
}

void SpritePass::DrawOnTop() const
{
    // With the test off OpenGL writes no depth either, so the mask needs no change.
    glDisable(GL_DEPTH_TEST);
    Draw(true);
}

void SpritePass::Draw(bool onTop) const
{
    glEnable(GL_BLEND);
    for (const Run& run : _runs)
    {
        if (run.onTop != onTop)
            continue;
        // Sprites without a shift skip the rotation in the shader.
        const gl::Program& program = run.hue == 0 ? _plain : _hueShifted;
        program.Use();
        // The hue is a share of a full turn: 0.25 is 90 degrees.
        program.Set("hueAngle", glm::radians(run.hue * 360));
        glBindTexture(GL_TEXTURE_2D, run.texture);
        _stream.Draw(run.firstIndex, run.indexCount);
    }
}

} // namespace cafe
