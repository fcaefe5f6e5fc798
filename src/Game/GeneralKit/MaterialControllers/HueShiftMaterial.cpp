/*
 * Writes a hue into a property block and assigns that block to whichever of the two renderers are
 * set. Creation starts from a renderer's existing block, so its other properties survive.
 */
#include "Game/GeneralKit/MaterialControllers/HueShiftMaterial.h"

namespace cafe
{

REGISTER_TYPE(HueShiftMaterial);

void HueShiftMaterial::Describe(Fields& fields)
{
    DESCRIBE(fields, _renderer, _spriteShapeRenderer, _currentHue);
}

void HueShiftMaterial::SetCurrentHue(float hue)
{
    _materialPropertyBlock.SetFloat(_huePropertyId, hue);
    if (_renderer)
        _renderer->Properties = _materialPropertyBlock;
    if (_spriteShapeRenderer)
        _spriteShapeRenderer->Properties[SpriteShapeRenderer::EdgeSlot] = _materialPropertyBlock;
    _currentHue = hue;
}

void HueShiftMaterial::OnCreate()
{
    if (_renderer)
        _materialPropertyBlock = _renderer->Properties;
    // With both renderers set, the shape's block replaces the sprite's here.
    if (_spriteShapeRenderer)
        _materialPropertyBlock = _spriteShapeRenderer->Properties[SpriteShapeRenderer::EdgeSlot];
}

} // namespace cafe
