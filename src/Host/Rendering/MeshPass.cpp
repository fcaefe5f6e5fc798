/*
 * Renders a frame's meshes lit by one sun, whose shadows come from a depth map drawn beforehand.
 * Prepare batches and uploads the geometry, fits the sun's projection to the view and fills the
 * map; Draw then issues one call for each non-empty batch, with a program chosen by the batch's
 * state. Both read the same vertex stream, batcher and _worldToSun, so Prepare has to run first,
 * with the same list. Prepare may leave the shadow framebuffer and its viewport set, so the caller
 * puts its own back before Draw.
 */
#include "Host/Rendering/MeshPass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace cafe
{
namespace
{

constexpr int ShadowMapSize = 1024;
// Unit 0 is left to the mesh's picture, whose sampler is not set in Draw and so keeps GLSL's
// default of 0.
constexpr int ShadowUnit = 1;
/// Shadows end this far from the camera.
constexpr float ShadowDistance = 60;
// FitSun makes the map cover what is in view from the ground up to this height.
constexpr float HighestReceiver = 4;

// The stream supplies three floats for this vec4, and OpenGL fills in the missing w with 1.
constexpr std::string_view DepthVertexShader = R"(
uniform mat4 worldToSun;
layout(location = 0) in vec4 position;

void main() { gl_Position = worldToSun * position; })";

constexpr std::string_view DepthFragmentShader = "void main() {}";

// Light is added up in linear space for each vertex, once with the sun and once without. Both sums then go back to
// sRGB, where multiplying by a colour gives the same as it would in linear space, so pixels need no conversion.
constexpr std::string_view VertexShader = R"(
uniform mat4 worldToClip;
uniform mat4 worldToSun;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 ground;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
out vec4 vShaded;
out vec3 vSunned;
out vec3 vInShadowMap;
out vec2 vUv;
out vec3 vPosition;

const float Gamma = 2.2;
const float SelfShadowMargin = 0.05;

void main()
{
    gl_Position = worldToClip * vec4(position, 1.0);
    vec3 ambient = mix(ground, sky, normal.y * 0.5 + 0.5);
    vec3 sunned = pow(ambient + sun * max(dot(normal.xyz, toSun), 0.0), vec3(1.0 / Gamma));
    vec3 shaded = pow(ambient, vec3(1.0 / Gamma));
    if (normal.w < 0.5)
        shaded = sunned = normal.w < -0.5 ? vec3(1.0) : sunned;
    vShaded = vec4(color.rgb * shaded, 1.0) * color.a;
    vSunned = color.rgb * sunned * color.a;
    vInShadowMap = (worldToSun * vec4(position + normal.xyz * SelfShadowMargin, 1.0)).xyz * 0.5 + 0.5;
    vUv = uv;
    vPosition = position;
})";

// The four shadow lookups are one offset turned by quarter turns, and their average blends the
// shaded colour into the sunned one. SHADOW_MAP_SIZE comes from ProgramFor. With WINDOWED,
// fromAxis is the distance from the line between sphere and eye, in sphere radii: at radius 2 a
// pixel is clear up to 1.7 from that line and solid from 2 on.
constexpr std::string_view FragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D picture;
uniform vec4 sphere;
uniform vec3 sphereToEye;
in vec4 vShaded;
in vec3 vSunned;
in vec3 vInShadowMap;
in vec2 vUv;
in vec3 vPosition;
out vec4 result;

const vec2 Blur = vec2(0.95, 0.4) / SHADOW_MAP_SIZE;
const float BodyRadius = 0.3;
const float CarriedReach = 0.95;

float SunAt(float x, float y) { return texture(shadowMap, vInShadowMap + vec3(x, y, 0.0)); }

void main()
{
    float sun = SunAt(Blur.x, Blur.y) + SunAt(-Blur.y, Blur.x) + SunAt(-Blur.x, -Blur.y) + SunAt(Blur.y, -Blur.x);
    result = vec4(mix(vShaded.rgb, vSunned, sun / 4.0), vShaded.a);
#ifdef TEXTURED
    result *= texture(picture, vUv);
#endif
#ifdef WINDOWED
    // The window spares what is beside or behind the hero, and what the hero carries.
    vec3 offset = vPosition - sphere.xyz;
    float fromAxis = length(offset - sphereToEye * dot(offset, sphereToEye)) / sphere.w;
    if (dot(offset.xz, normalize(sphereToEye.xz)) > BodyRadius && length(offset.xz) > CarriedReach && vPosition.y > 0.1)
        result.a = smoothstep(0.85, 1.0, fromAxis);
#endif
})";

// The exponent has to match Gamma in the vertex shader, which undoes it after the light is added
// up: 0.5 becomes about 0.22 here. Alpha is dropped.
Vec3 Linear(Color color)
{
    return glm::pow(Vec3(color.r, color.g, color.b), Vec3(2.2f));
}

/// A projection along the sun's rays that just holds the ground in view and what stands on it.
Mat4 FitSun(const Viewpoint& view, Vec3 rays)
{
    // The conjugate of a unit rotation is its inverse, so this takes world positions into the
    // sun's frame. That frame depends on the camera's right, so the map turns with the camera.
    const Quat toSunSpace = glm::conjugate(LookRotation(rays, view.rotation * Axis::Right));
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);
    std::optional<Bounds> seen;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
    {
        // A corner of the far plane, taken back to the world. The division by w undoes the
        // perspective before the ray is measured from the camera.
        const Vec4 far = clipToWorld * Vec4(corner, 1, 1);
        const Vec3 ray = Normalized(Vec3(far) / far.w - view.position);
        for (const float height : {0.0f, HighestReceiver})
        {
            // A ray going down stops at the given height; one going level or up would never meet
            // it and takes the full distance. From 10 up with ray.y at -0.5 the ground is 20 away
            // and height 4 is 12 away. With ray.y at -0.1 the ground is 100 away, which the clamp
            // cuts to 60. From below height 4 the result is negative and becomes the camera's own
            // position.
            const float toHeight = ray.y < 0 ? (height - view.position.y) / ray.y : ShadowDistance;
            const Bounds point{toSunSpace * (view.position + ray * glm::clamp(toHeight, 0.0f, ShadowDistance)), {}};
            // The first point starts the bounds by itself; starting from empty bounds at the
            // origin would stretch them to there.
            seen = seen.value_or(point).Union(point);
        }
    }
    // The map changes size by whole metres and moves by whole pixels, or shadows would crawl as the camera moves.
    const Vec3 extents = glm::ceil(seen->extents + Vec3(0.2f, 0.2f, ShadowDistance / 2));
    // A half width of 14.3 becomes 15, so a pixel is 30 / 1024, about 0.03, and the centre lands
    // on a multiple of that. The 0.2 added before rounding up leaves room for this shift. Depth
    // gets 30 more at both ends, so that things outside the view can still cast shadows into it.
    const Vec3 pixel = extents * 2.0f / Vec3(ShadowMapSize);
    const Vec3 center = glm::round(seen->center / pixel) * pixel;
    const Vec3 min = center - extents;
    const Vec3 max = center + extents;
    // This variant gives depths from -1 to 1, as the vertex shader expects when it maps all three
    // coordinates to 0 to 1 with the same formula.
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * glm::mat4_cast(toSunSpace);
}

/// Makes a pixel's alpha say how many of its samples are drawn: a soft edge that needs no sorting.
void SetAlphaIsCoverage(bool on)
{
    (on ? glEnable : glDisable)(GL_SAMPLE_ALPHA_TO_COVERAGE);
    // While alpha means coverage it is kept out of the framebuffer, whose own alpha stays as it
    // was.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, !on);
}

// Comparison mode makes a lookup return whether the point is lit instead of the stored depth, as
// sampler2DShadow requires. The parameter goes to the bound texture, so this counts on MakeTexture
// leaving the new one bound.
gl::Texture MakeShadowMap()
{
    gl::Texture map = gl::MakeTexture({ShadowMapSize, ShadowMapSize}, 1, GL_DEPTH_COMPONENT16);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return map;
}

} // namespace

// The attributes are listed in the order of the vertex shader's locations 0 to 3. The normal's
// fourth component picks the shading: below -0.5 the plain colour, around 0 sunlight without
// shadows, from 0.5 on both. The shadow target is made from the map, so the map must stay declared
// before it.
MeshPass::MeshPass(TextureStore& textures, FrameStatistics& statistics)
    : _textures(textures), _stream(sizeof(MeshBatcher::Vertex),
                                   {{3, GL_FLOAT, offsetof(MeshBatcher::Vertex, position)},
                                    {4, GL_BYTE, offsetof(MeshBatcher::Vertex, normal)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(MeshBatcher::Vertex, color)},
                                    {2, GL_FLOAT, offsetof(MeshBatcher::Vertex, uv)}},
                                   statistics),
      _depthOnly(DepthVertexShader, DepthFragmentShader), _shadowMap(MakeShadowMap()),
      _shadowTarget(gl::MakeFramebuffer(_shadowMap, GL_DEPTH_ATTACHMENT))
{
}

void MeshPass::Prepare(const DrawList& list)
{
    _batcher.Build(list);
    // Without batches the old map and matrix stay, but Draw then has nothing that would read them.
    if (_batcher.Batches().empty())
        return;
    _stream.Upload(std::as_bytes(_batcher.Vertices()), _batcher.Indices());
    _worldToSun = FitSun(list.GetView(), list.Light().Direction);
    DrawShadowMap();
}

void MeshPass::DrawShadowMap()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    // Clearing obeys the depth mask, which a translucent batch or the sprites may have left off.
    // It also obeys the scissor, so it has to come before that is switched on.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost pixels stay clear, so that everything beyond the map is in the sun.
    glScissor(1, 1, ShadowMapSize - 2, ShadowMapSize - 2);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on steep slopes, so that surfaces do not
    // shade themselves. SelfShadowMargin in the vertex shader helps from the other side.
    glPolygonOffset(2, 8);
    _depthOnly.Use();
    _depthOnly.Set("worldToSun", _worldToSun);
    // The shadow casters' indices are the last ones: with 900 indices and 300 for shadows, drawing
    // starts at 600.
    _stream.Draw(_batcher.Indices().size() - _batcher.ShadowIndexCount(), _batcher.ShadowIndexCount());
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPass::Draw(const DrawList& list)
{
    const Lighting& light = list.Light();
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    // Back to unit 0, or the pictures bound in the loop would replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    for (const auto& [state, firstIndex, indexCount] : _batcher.Batches())
    {
        if (indexCount == 0)
            continue;
        const gl::Program& program = ProgramFor(state);
        program.Use();
        // Uniforms belong to a program, and the batches may switch between several, so they are
        // set anew for each batch.
        program.Set("worldToClip", list.GetView().worldToClip);
        program.Set("worldToSun", _worldToSun);
        program.Set("shadowMap", ShadowUnit);
        // The light's direction runs along the rays, while the shader wants the way to the sun.
        program.Set("toSun", -light.Direction);
        program.Set("sun", Linear(light.Sun));
        program.Set("sky", Linear(light.Sky));
        program.Set("ground", Linear(light.Ground));
        program.Set("sphere", list.SeeThrough);
        program.Set("sphereToEye", Normalized(list.GetView().position - Vec3(list.SeeThrough)));
        if (state.texture)
            glBindTexture(GL_TEXTURE_2D, _textures.Tiling(*state.texture));
        (state.translucent ? glEnable : glDisable)(GL_BLEND);
        // Translucent meshes are tested against depth but leave none, so they do not hide what is
        // drawn behind them later.
        glDepthMask(!state.translucent);
        SetAlphaIsCoverage(state.windowed);
        _stream.Draw(firstIndex, indexCount);
    }
    // Later passes need their alpha written again. Blending and the depth mask stay as the last
    // batch left them.
    SetAlphaIsCoverage(false);
}

const gl::Program& MeshPass::ProgramFor(const MeshBatcher::State& state)
{
    // The text is both the key and the start of the shader source. A state with a texture and no
    // window gives SHADOW_MAP_SIZE 1024.0 and TEXTURED. Translucency is left out, as it changes
    // only OpenGL's state.
    const std::string defines =
        fmt::format("#define SHADOW_MAP_SIZE {}.0\n{}{}", ShadowMapSize, state.texture ? "#define TEXTURED\n" : "",
                    state.windowed ? "#define WINDOWED\n" : "");
    // Compiles only when the key is new. A map's elements stay in place as others are added, so
    // the returned reference holds.
    return _programs.try_emplace(defines, VertexShader, FragmentShader, defines).first->second;
}

} // namespace cafe
