/*
 * Fills an entry with a picture and, in one overload, a count such as "3x"; the other leaves the
 * count's text untouched.
 */
#include "Game/UI/ProductOrderUI.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/Ui/Ui.h"

namespace cafe
{

REGISTER_TYPE(ProductOrderUI);

void ProductOrderUI::Describe(Fields& fields)
{
    DESCRIBE(fields, _countText, _targeetPreview, _aspectRatioFitter);
}

void ProductOrderUI::Build(int count, Texture& sprite)
{
    _countText->SetText(fmt::format("{}x", count));
    Build(sprite);
}

void ProductOrderUI::Build(Texture& sprite)
{
    _targeetPreview->SetSprite(sprite);
    // The ratio is read from the image, so the sprite must be set first.
    _aspectRatioFitter->SetRatio(_targeetPreview->SpriteAspect());
    _aspectRatioFitter->SetMode(AspectMode::FitInParent);
}

} // namespace cafe
