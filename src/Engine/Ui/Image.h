#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Ui/Graphic.h"

namespace cafe
{

enum class ImageFill
{
    Horizontal, ///< From the left.
    Vertical,   ///< From the bottom.
    Radial      ///< Clockwise from the top.
};

/// A picture, or without a "Sprite" a plain rectangle of its "Color". A picture that has borders in the "slices.json"
/// of its folder is stretched between them.
class Image final : public Graphic
{
public:
    void Describe(Fields& fields) override;
    void Paint(UiPainter& painter, const Rect& area) override;
    Vec2 Measure(float widthLimit) override;

    const Ref<Texture>& Sprite() const { return _sprite; }
    void SetSprite(Ref<Texture> sprite) { _sprite = std::move(sprite); }
    /// The sprite's width over its height; 1 without one.
    float SpriteAspect() const;

    ImageFill Fill = ImageFill::Horizontal;
    /// How much of it is drawn, 0 to 1.
    float FillAmount = 1;
    /// Drawn as large as fits without distortion.
    bool KeepAspect = false;
    /// Repeated sideways rather than stretched.
    bool Tiled = false;
    /// Makes a sliced picture's borders thinner or thicker.
    float BorderScale = 1;

private:
    Ref<Texture> _sprite;
};

} // namespace cafe
