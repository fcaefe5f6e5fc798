/*
 * Shows one wardrobe item with buttons that follow two flags, unlocked and worn. A click changes
 * nothing here: it calls the owner back with this card, and the owner answers with Unlock, Equip
 * or UnEquip, which set a flag and refresh the view.
 */
#include "Game/Screens/Wardrobe/HatScrollElement.h"

#include "Engine/Graphics/Previews.h"
#include "Engine/Ui/Ui.h"
#include "Game/UI/PriceTag.h"

namespace cafe
{
namespace
{

/// Clear, but of the card's colour, so that the picture's edges blend into it.
constexpr Color PictureBackground{1, 0.9294118f, 0.7254902f, 0};

} // namespace

REGISTER_TYPE(HatScrollElement);

void HatScrollElement::Describe(Fields& fields)
{
    DESCRIBE(fields, _buyBtn, _equipBtn, _unEquipBtn, _price, _preview, _wornMark);
}

void HatScrollElement::Init(const ICustomizationData& data, Action buyAction, Action equipAction, Action unEquipAction,
                            bool isUnlock, int currentLevel)
{
    // Comes first, because Bind needs the item's name and UpdateView asks whether it is for sale.
    _item = data;
    // A free item is unlocked even if the caller says it is not owned.
    _isUnlock = isUnlock || data.IsFree();
    if (data.IsForSale())
        _price->ShowPrice(data.PriceAt(currentLevel));
    _preview->SetSprite(ModelPicture(data.Model(), {.background = PictureBackground}));
    Bind(*_buyBtn, std::move(buyAction));
    Bind(*_equipBtn, std::move(equipAction));
    Bind(*_unEquipBtn, std::move(unEquipAction));
    UpdateView();
}

void HatScrollElement::Bind(Button& button, Action action)
{
    button.Object().Name += "_" + _item->Name;
    button.OnClick().Subscribe(*this, [this, action = std::move(action)] { action(*this); });
}

void HatScrollElement::UpdateView()
{
    // At most one button is on: a locked item offers buying, or nothing if it is not for sale, and
    // an unlocked one offers equip or unequip.
    _buyBtn->Object().SetActive(!_isUnlock && _item->IsForSale());
    _equipBtn->Object().SetActive(_isUnlock && !_isEquip);
    _unEquipBtn->Object().SetActive(_isUnlock && _isEquip);
    _wornMark->SetActive(_isEquip);
}

void HatScrollElement::Unlock()
{
    _isUnlock = true;
    UpdateView();
}

void HatScrollElement::Equip()
{
    _isEquip = true;
    UpdateView();
}

void HatScrollElement::UnEquip()
{
    _isEquip = false;
    UpdateView();
}

} // namespace cafe
