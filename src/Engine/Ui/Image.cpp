/*
 * Draws a sprite or plain rectangle, partly filled if wanted, as a pie, as tiles, sliced between
 * borders or as one quad. Painting first settles the texture and colour, which a control may
 * change with its state, then the box, then the filled part of it. Measuring reports the sprite's
 * own size, or zero without one.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/UiPainter.h"

namespace cafe
{

REGISTER_TYPE(Image);

namespace
{

constexpr Color PressedTint{0.88f, 0.88f, 0.88f, 1};

void AddPie(SpriteBatch& batch, const SpriteStyle& style, const Rect& area, float amount)
{
    // The middle, the top, up to four corners and the end.
    std::array<SpriteCorner, 7> corners;
    std::size_t count = 0;
    const auto add = [&](Vec2 uv) { corners.at(count++) = {Vec3(area.At(uv), 0), uv}; };
    const auto addOnEdge = [&](float turns) {
        const float angle = glm::radians(360 * turns);
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the square's edge: at 45
        // degrees (0.71, 0.71) becomes (1, 1), which is uv (1, 1). Working in uv makes the corners
        // fit a rectangle of any shape.
        add(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };

    add(Vec2(0.5f));
    addOnEdge(0);
    // The corners lie at odd eighths of a turn, and only those already passed are added. An amount
    // of 0.5 gives the middle, the top, two corners and the bottom.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
    {
        if (corner < amount)
            addOnEdge(corner);
    }
    addOnEdge(amount);
    batch.AddFan(style, std::span(corners.data(), count));
}

void AddTiles(SpriteBatch& batch, const SpriteStyle& style, const Rect& area, float aspect)
{
    // Rounded to whole tiles, which stretch a little to fit: an area of 310 by 50 with aspect 2
    // gets 3 tiles, not 3.1. There is at least one.
    const float tiles = std::max(1.0f, std::round(area.Size().x / (area.Size().y * aspect)));
    for (int tile = 0; tile < static_cast<int>(tiles); ++tile)
        batch.AddRect(style, {area.At(Vec2(tile, 0) / tiles), area.At(Vec2(tile + 1, tiles) / tiles)});
}

} // namespace

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Add("Sprite", _sprite);
    DESCRIBE(fields, Fill, FillAmount, KeepAspect, Tiled, BorderScale);
}

float Image::SpriteAspect() const
{
    const Vec2 size = _sprite ? _sprite->Size() : glm::ivec2(1);
    return size.x / size.y;
}

Vec2 Image::Measure(float)
{
    return _sprite ? Vec2(_sprite->Size()) : Vec2();
}

void Image::Paint(UiPainter& painter, const Rect& area)
{
    SpriteStyle style{_sprite.Get(), painter.Tinted(GetColor())};
    if (const Control* control = painter.GetControl())
    {
        style.texture = control->Look(style.texture);
        // The tint stands in for a pressed picture, so it is left out when the control has swapped
        // the texture.
        if (control->IsPressed() && style.texture == _sprite.Get())
            style.color = style.color * PressedTint;
    }
    if (style.color.a <= 0 || FillAmount <= 0 || area.IsEmpty())
        return;

    Rect box = area;
    if (KeepAspect && _sprite)
    {
        // The tighter side decides: a square sprite in 200 by 100 becomes 100 by 100, centred.
        const float height = std::min(area.Size().y, area.Size().x / SpriteAspect());
        const Vec2 half = Vec2(height * SpriteAspect(), height) / 2.0f;
        box = {area.Center() - half, area.Center() + half};
    }

    const float amount = Clamp01(FillAmount);
    // A radial fill uses this share only when it is full, and then both parts are 1.
    const Vec2 share = Fill == ImageFill::Vertical ? Vec2(1, amount) : Vec2(amount, 1);
    const Rect filled{box.min, box.At(share)};
    // The order sets precedence: a partial pie ignores tiling and borders, and tiling ignores
    // borders. Tiles and slices are laid out anew in the filled part, while the plain quad cuts
    // the picture off by its uv share instead of squeezing it.
    if (Fill == ImageFill::Radial && amount < 1)
        AddPie(painter.Batch(), style, box, amount);
    else if (Tiled)
        AddTiles(painter.Batch(), style, filled, SpriteAspect());
    else if (style.texture && style.texture->Border() != Vec4())
        painter.Batch().AddSliced(style, filled, BorderScale);
    else
        painter.Batch().AddRect(style, filled, {{0, 0}, share});
}

} // namespace cafe
