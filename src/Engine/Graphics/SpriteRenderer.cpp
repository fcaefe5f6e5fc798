/*
 * Turns two kinds of renderer into batches of a draw list. Each `Draw` first tests its own
 * `LocalBounds` against the view, then begins a batch, sets a transform and adds geometry in local
 * space. `LocalBounds` must therefore cover all that `Draw` emits, or the picture vanishes while
 * part of it is still in view.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Graphics/DrawList.h"

namespace cafe
{
namespace
{

SpriteStyle StyleOf(const Ref<Texture>& sprite, Color color, const PropertyBlock& properties)
{
    static const int hue = PropertyBlock::IdOf("_Hue");
    return {.texture = sprite.Get(), .color = color, .hue = properties.GetFloat(hue)};
}

bool IsInPicture(const Renderable& renderable, const Viewpoint& view)
{
    const SceneObject& object = renderable.Object();
    // The frustum test comes first, so the search through preview subjects in `Includes` runs only
    // for boxes that pass it.
    return view.frustum.Touches(renderable.LocalBounds().Transformed(object.WorldMatrix())) && view.Includes(object);
}

} // namespace

REGISTER_TYPE(SpriteRenderer);
REGISTER_TYPE(SpriteShapeRenderer);

int PropertyBlock::IdOf(std::string_view name)
{
    static std::map<std::string, int, std::less<>> ids;
    // `emplace` leaves a known name alone and returns its old entry. The first name gets 1, the
    // second 2, and asking for the first again still gives 1.
    return ids.emplace(name, static_cast<int>(ids.size()) + 1).first->second;
}

float PropertyBlock::GetFloat(int id) const
{
    const auto found = _floats.find(id);
    return found == _floats.end() ? 0 : found->second;
}

void SpriteRenderer::Describe(Fields& fields)
{
    DESCRIBE(fields, Sprite, Color, Size, Facing, BorderWidth, SortOrder);
}

void SpriteRenderer::Draw(DrawList& list) const
{
    if (!Sprite || !IsInPicture(*this, list.GetView()))
        return;
    // Three cases share this matrix: upright keeps it, the floor swaps two of its axes, and the
    // camera case replaces the object's rotation with the view's but keeps position and scale.
    Mat4 transform = Object().WorldMatrix();
    // The rectangle lies in x-y, so swapping these columns sends its height along the object's z
    // axis.
    if (Facing == SpriteFacing::Floor)
        std::swap(transform[1], transform[2]);
    else if (Facing == SpriteFacing::Camera)
        transform = ComposeMatrix(Object().Position(), list.GetView().rotation, Object().WorldScale());

    SpriteBatch& batch = list.Sprites;
    batch.Begin(Facing == SpriteFacing::Floor ? SpriteSpace::Floor : SpriteSpace::World, SortOrder, transform[3]);
    batch.SetTransform(transform);
    const SpriteStyle style = StyleOf(Sprite, Color, Properties);
    const Rect rect{-Size / 2.0f, Size / 2.0f};
    const Vec4 border = Sprite->Border();
    // The widest border sets the scale for all four. With borders of 10, 10, 20 and 10 pixels and
    // a `BorderWidth` of 0.2, the scale is 0.01, so the others come out 0.1 wide. A picture
    // without borders would divide by zero here, and is drawn plain instead.
    const float widest = std::max({border.x, border.y, border.z, border.w});
    if (BorderWidth > 0 && widest > 0)
        batch.AddSliced(style, rect, BorderWidth / widest);
    else
        batch.AddRect(style, rect);
}

Bounds SpriteRenderer::LocalBounds() const
{
    const Vec2 half = Size / 2.0f;
    // The sprite may turn any way, so the box holds its half diagonal on every axis: a `Size` of 6
    // by 8 gives 5.
    if (Facing == SpriteFacing::Camera)
        return {{}, Vec3(glm::length(half))};
    // The floor case puts the height on z, to match the axis swap in `Draw`.
    return {{}, Facing == SpriteFacing::Floor ? Vec3(half.x, 0, half.y) : Vec3(half, 0)};
}

void SpriteShapeRenderer::Describe(Fields& fields)
{
    DESCRIBE(fields, Points, FillSprite, EdgeSprite, EdgeWidth, Color, SortOrder);
}

void SpriteShapeRenderer::Draw(DrawList& list) const
{
    if (!IsInPicture(*this, list.GetView()))
        return;
    SpriteBatch& batch = list.Sprites;
    batch.Begin(SpriteSpace::World, SortOrder, Object().Position());
    batch.SetTransform(Object().WorldMatrix());
    if (FillSprite)
    {
        // These bounds include half the edge width, so the fill's texture coordinates stop short
        // of 0 and 1. For points from 0 to 2 and an `EdgeWidth` of 0.2, the box runs from -0.1 to
        // 2.1, and the point at 0 gets 0.1 / 2.2, about 0.045.
        const Bounds bounds = LocalBounds();
        std::vector<SpriteCorner> corners;
        for (const Vec2& point : Points)
            corners.push_back({Vec3(point, 0), (point - Vec2(bounds.Min())) / Vec2(bounds.extents * 2.0f)});
        batch.AddFan(StyleOf(FillSprite, Color, Properties[FillSlot]), corners);
    }
    for (std::size_t i = 0; EdgeSprite && i < Points.size(); ++i)
    {
        const Vec3 from(Points[i], 0);
        // The remainder closes the outline: with four points, the last edge runs from point 3 back
        // to point 0.
        const Vec3 to(Points[(i + 1) % Points.size()], 0);
        // Half the width goes to either side, so the strip straddles the outline. Its picture is
        // stretched once along each edge, however long that is.
        const Vec3 side = Normalized(glm::cross(Axis::Forward, to - from)) * (EdgeWidth / 2);
        const SpriteCorner strip[] = {
            {from - side, {0, 0}}, {from + side, {0, 1}}, {to + side, {1, 1}}, {to - side, {1, 0}}};
        batch.AddFan(StyleOf(EdgeSprite, Color, Properties[EdgeSlot]), strip);
    }
}

Bounds SpriteShapeRenderer::LocalBounds() const
{
    // Starting at the first point keeps the origin out of the box when the polygon lies away from
    // it.
    Bounds bounds{Points.empty() ? Vec3() : Vec3(Points.front(), 0), {}};
    for (const Vec2& point : Points)
        bounds = bounds.Union({Vec3(point, 0), Vec3(EdgeWidth, EdgeWidth, 0) / 2.0f});
    return bounds;
}

} // namespace cafe
