#pragma once

#include "Engine/Graphics/Renderable.h"
#include "Engine/Graphics/Texture.h"

namespace cafe
{

/// Shader values that apply to one renderer without touching what it shares. Sprites understand "_Hue": a turn of the
/// colour wheel, from 0 to 1.
class PropertyBlock
{
public:
    /// The same number for the same name.
    static int IdOf(std::string_view name);

    /// 0 when it is not set.
    float GetFloat(int id) const;
    void SetFloat(int id, float value) { _floats[id] = value; }

private:
    std::map<int, float> _floats;
};

enum class SpriteFacing
{
    Upright, ///< In the object's x-y plane.
    Floor,   ///< In its x-z plane, the picture's top towards +z. It may lie exactly on the ground.
    Camera
};

/// Shows an unlit picture in the world, centred on its object: a floor marker, an icon.
class SpriteRenderer final : public Renderable
{
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;
    Bounds LocalBounds() const override;

    Ref<Texture> Sprite;
    cafe::Color Color;
    Vec2 Size{1};
    SpriteFacing Facing = SpriteFacing::Upright;
    /// Above 0, the sprite is nine-sliced, and its widest border is so many metres wide.
    float BorderWidth = 0;
    /// Higher is drawn later. Sprites on the floor come before all others.
    int SortOrder = 0;
    PropertyBlock Properties;
};

/// Shows a convex polygon in the object's x-y plane: a fill (material slot 0) and a strip along its edge (slot 1).
class SpriteShapeRenderer final : public Renderable
{
public:
    static constexpr int FillSlot = 0;
    static constexpr int EdgeSlot = 1;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;
    Bounds LocalBounds() const override;

    std::vector<Vec2> Points;
    Ref<Texture> FillSprite;
    Ref<Texture> EdgeSprite;
    float EdgeWidth = 0.1f;
    cafe::Color Color;
    int SortOrder = 0;
    /// By material slot.
    std::array<PropertyBlock, 2> Properties;
};

} // namespace cafe
