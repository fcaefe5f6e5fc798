/*
 * Fills one entry of a style list with its wall and floor pictures, its price or equip label, and
 * a button that reports the style's name.
 */
#include "Game/UI/Panels/CustomizationScrollElement.h"

#include "Engine/Ui/Ui.h"
#include "Game/UI/PriceTag.h"

namespace cafe
{

REGISTER_TYPE(CustomizationScrollElement);

void CustomizationScrollElement::Describe(Fields& fields)
{
    DESCRIBE(fields, _previewImage, _floorImage, _applyBtn, _cost);
}

void CustomizationScrollElement::InitThis(const RoomStyle& style, OnClick onClick, bool isOpen)
{
    _previewImage->SetSprite(style.TextureWall);
    _floorImage->SetSprite(style.TextureFloor);
    // The name is appended to, so call this once per element.
    _applyBtn->Object().Name += "_" + style.Name;
    // The name is copied because `style` is only a reference and may be gone by the time of the
    // click.
    _applyBtn->OnClick().Subscribe(*this,
                                   [this, key = style.Name, onClick = std::move(onClick)] { onClick(key, this); });
    if (isOpen)
        Unlock();
    else
        _cost->ShowPrice(style.Price);
}

void CustomizationScrollElement::Unlock() const
{
    _cost->ShowTerm("style_equip");
}

} // namespace cafe
