/*
 * Turns rectangles, bordered images and fans into polygons held in three flat lists: a group names
 * a run of fans, and a fan a run of corners. `Begin` opens a group and resets transform and clip.
 * Every shape then goes through `AddFan`, which places it, cuts it to the clip and passes it to
 * `Keep`. `Keep` counts it towards the last group, so once `Sort` has reordered the groups, a new
 * `Begin` must come before any further shape.
 */
#include "Engine/Graphics/SpriteBatch.h"

namespace cafe
{

void SpriteBatch::Begin(SpriteSpace space, int order, Vec3 position)
{
    // The group's fans start where the list ends now, and `Keep` raises the count from 0.
    _groups.push_back({space, order, position, static_cast<std::uint32_t>(_fans.size()), 0});
    _transform = Mat4(1);
    _clip.reset();
}

void SpriteBatch::AddRect(const SpriteStyle& style, const Rect& rect, const Rect& uv)
{
    // Goes round the edge from the lower left by way of the upper left, so that a fan from the
    // first corner covers the rectangle.
    const SpriteCorner corners[] = {{{rect.min, 0}, uv.min},
                                    {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}},
                                    {{rect.max, 0}, uv.max},
                                    {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}}};
    AddFan(style, corners);
}

void SpriteBatch::AddSliced(const SpriteStyle& style, const Rect& rect, float unitsPerPixel)
{
    if (!style.texture)
        return AddRect(style, rect);
    const Vec4 border = style.texture->Border();
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // One scale for both axes keeps round corners round.
    for (const int axis : {0, 1})
    {
        // Both borders must fit side by side: 20 + 20 pixels in a width of 30 units bring a scale
        // of 1 down to 0.75. The second axis can only lower it further.
        if (const float both = low[axis] + high[axis]; both > 0)
            unitsPerPixel = glm::clamp(rect.Size()[axis] / both, 0.0f, unitsPerPixel);
    }
    const Vec2 pixels = style.texture->Size();
    // Four cuts a side make nine cells: the corners keep their scale, the edges stretch one way
    // and the middle both ways. A border of 0, or a middle squeezed to nothing, leaves empty
    // cells, which are skipped.
    const Vec2 cuts[] = {rect.min, rect.min + low * unitsPerPixel, rect.max - high * unitsPerPixel, rect.max};
    const Vec2 uvs[] = {{0, 0}, low / pixels, 1.0f - high / pixels, {1, 1}};
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            if (!cell.IsEmpty())
                AddRect(style, cell, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

void SpriteBatch::AddFan(const SpriteStyle& style, std::span<const SpriteCorner> corners)
{
    if (_groups.empty())
        throw std::logic_error("Sprites must be added to a group");
    if (style.color.a <= 0 || (style.texture && (style.texture->Size().x == 0 || style.texture->Size().y == 0)))
        return;
    _polygon.clear();
    for (const SpriteCorner& corner : corners)
        _polygon.push_back({_transform * Vec4(corner.position, 1), corner.uv});
    if (!_clip)
        return Keep(style);

    const auto isInside = [this](const SpriteCorner& corner) { return _clip->Contains(corner.position); };
    // The clip is a rectangle, so a shape whose corners are all inside lies wholly inside and
    // stays one fan.
    if (std::ranges::all_of(_polygon, isInside))
        return Keep(style);
    // A pie is not convex, so it is cut one triangle at a time.
    const auto placed = [this](const SpriteCorner& corner) {
        return SpriteCorner{_transform * Vec4(corner.position, 1), corner.uv};
    };
    for (std::size_t i = 2; i < corners.size(); ++i)
    {
        // Placed afresh from `corners`, because cutting the triangle before has overwritten
        // `_polygon`.
        _polygon = {placed(corners[0]), placed(corners[i - 1]), placed(corners[i])};
        for (const int axis : {0, 1})
        {
            ClipPolygon(axis, _clip->min[axis], 1);
            ClipPolygon(axis, _clip->max[axis], -1);
        }
        Keep(style);
    }
}

// Cuts the polygon along one line. A `side` of 1 keeps what lies above the limit and -1 what lies
// below, so depths of 0 or more are inside. Four passes, one for each edge of the clip, leave the
// part within it.
void SpriteBatch::ClipPolygon(int axis, float limit, float side)
{
    _clipped.clear();
    for (std::size_t i = 0; i < _polygon.size(); ++i)
    {
        const SpriteCorner& from = _polygon[i];
        const SpriteCorner& to = _polygon[(i + 1) % _polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0)
            _clipped.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0))
        {
            // The depths differ in sign, so the divisor is never 0. From a depth of 2 to one of -6
            // the edge crosses at 2 / 8, a quarter of the way, and the texture coordinates are
            // blended by the same share.
            const float t = fromDepth / (fromDepth - toDepth);
            _clipped.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    // The result becomes the input of the next pass, and both buffers keep their memory for reuse.
    std::swap(_polygon, _clipped);
}

void SpriteBatch::Keep(const SpriteStyle& style)
{
    // A shape that was cut away entirely ends up here with no corners.
    if (_polygon.size() < 3)
        return;
    _fans.push_back({style, static_cast<std::uint32_t>(_corners.size()), static_cast<std::uint32_t>(_polygon.size())});
    _corners.insert(_corners.end(), _polygon.begin(), _polygon.end());
    ++_groups.back().fanCount;
}

void SpriteBatch::Clear()
{
    // The three lists index into one another, so they are emptied together. Transform and clip may
    // stay, as `Begin` resets them.
    _groups.clear();
    _fans.clear();
    _corners.clear();
}

void SpriteBatch::Sort(Vec3 viewDirection)
{
    // The fans stay where they are; only the groups move, each with its own range.
    std::ranges::sort(_groups, {}, [viewDirection](const Group& group) {
        // Markers on the floor must not swap places as the camera moves past them.
        const Vec3 away = group.space == SpriteSpace::Floor ? -Axis::Up : viewDirection;
        // For the floor this is the height turned negative, so a marker at 0 is drawn before one
        // at 0.1. Screen groups all get 0 and go by order alone.
        const float distance = group.space == SpriteSpace::Screen ? 0 : glm::dot(group.position, away);
        // The distance is negated to put the farthest first. `firstFan` settles ties in the order
        // of adding, which this sort does not keep by itself.
        return std::tuple(group.space, group.order, -distance, group.firstFan);
    });
}

} // namespace cafe
