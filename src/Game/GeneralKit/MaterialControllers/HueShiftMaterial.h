#pragma once

#include "Engine/Graphics/SpriteRenderer.h"

namespace cafe
{

/// Turns the hue of one sprite, or of one sprite shape's edge, and of nothing that shares their picture.
class HueShiftMaterial final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// The hue in a scene file shows only once it is assigned.
    float CurrentHue() const { return _currentHue; }
    void SetCurrentHue(float hue);

private:
    void OnCreate() override;

    Ref<SpriteRenderer> _renderer;
    Ref<SpriteShapeRenderer> _spriteShapeRenderer;
    float _currentHue = 0;
    int _huePropertyId = PropertyBlock::IdOf("_Hue");
    PropertyBlock _materialPropertyBlock;
};

} // namespace cafe
