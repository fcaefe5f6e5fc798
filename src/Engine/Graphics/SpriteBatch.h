#pragma once

#include "Engine/Graphics/Texture.h"

namespace cafe
{

/// In order of drawing.
enum class SpriteSpace
{
    Floor,        ///< Markers that lie on the ground. Metres.
    World,        ///< Hidden by meshes in front of it. Metres.
    WorldOverlay, ///< In the world, but over all meshes: bubbles and labels. Metres.
    Screen        ///< Pixels from the lower left.
};

struct SpriteStyle
{
    /// Null for a plain colour.
    const Texture* texture = nullptr;
    Color color;
    /// Above 0, the texture's alpha is a distance field, filled with `color` wherever it is above this value, with an
    /// edge one pixel soft at any size: 0.5 for a glyph, less for its outline.
    float threshold = 0;
    /// Adds light instead of covering.
    bool additive = false;
    /// A turn of the colour wheel, from 0 to 1.
    float hue = 0;
};

struct SpriteCorner
{
    Vec3 position;
    /// From 0 to 1: sprites do not repeat.
    Vec2 uv;
};

/// Collects the flat, unlit, two-sided things of one picture: interface, text, markers, particles. Textures must last
/// until the frame has been drawn.
class SpriteBatch
{
public:
    static constexpr Rect WholeTexture{{0, 0}, {1, 1}};

    /// Starts a group (a canvas, a particle system), with no transform and no clipping. Groups are drawn by space,
    /// then by order, then from far to near by `position`, then as they were begun; a group's contents as added.
    void Begin(SpriteSpace space, int order = 0, Vec3 position = {});
    /// From the coordinates given below to those of the group's space.
    void SetTransform(const Mat4& transform) { _transform = transform; }
    /// Cuts off what lies outside an x-y rectangle of the group's space (after the transform).
    void SetClip(std::optional<Rect> clip) { _clip = clip; }

    void AddRect(const SpriteStyle& style, const Rect& rect, const Rect& uv = WholeTexture);
    /// Keeps the texture's `Border` at `unitsPerPixel`, or smaller if the rectangle has no room, and stretches the
    /// rest.
    void AddSliced(const SpriteStyle& style, const Rect& rect, float unitsPerPixel = 1);
    /// A fan round the first corner: a convex polygon or a pie.
    void AddFan(const SpriteStyle& style, std::span<const SpriteCorner> corners);

    // What the renderer reads.

    struct Fan
    {
        SpriteStyle style;
        std::uint32_t firstCorner;
        std::uint32_t cornerCount;
    };

    struct Group
    {
        SpriteSpace space;
        int order;
        Vec3 position;
        std::uint32_t firstFan;
        std::uint32_t fanCount;
    };

    void Clear();
    void Sort(Vec3 viewDirection);
    std::span<const Group> Groups() const { return _groups; }
    std::span<const Fan> FansOf(const Group& group) const { return {_fans.data() + group.firstFan, group.fanCount}; }
    std::span<const SpriteCorner> CornersOf(const Fan& fan) const
    {
        return {_corners.data() + fan.firstCorner, fan.cornerCount};
    }

private:
    void ClipPolygon(int axis, float limit, float side);
    void Keep(const SpriteStyle& style);

    std::vector<Group> _groups;
    std::vector<Fan> _fans;
    std::vector<SpriteCorner> _corners;
    std::vector<SpriteCorner> _polygon;
    std::vector<SpriteCorner> _clipped;
    Mat4 _transform;
    std::optional<Rect> _clip;
};

} // namespace cafe
