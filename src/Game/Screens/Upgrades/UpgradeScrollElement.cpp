/*
 * Turns one prop's view data into an upgrade card. Build stores the type and controller, sets the
 * name and picture, and ends by passing the level, prices and money to Offer. The controller is
 * stored early because the later steps, StepsTaken and TakeStep all go through it.
 */
#include "Game/Screens/Upgrades/UpgradeScrollElement.h"

#include "Engine/Ui/Ui.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{

REGISTER_TYPE(UpgradeScrollElement);

void IconsData::Describe(Fields& fields)
{
    DESCRIBE(fields, Sprite, Key);
}

void UpgradeScrollElement::Describe(Fields& fields)
{
    BaseUIScrollCard::Describe(fields);
    DESCRIBE(fields, _name, _image, _items);
}

void UpgradeScrollElement::Build(const UpdateViewData& data, IMoneyService& moneyService,
                                 const UpgradePriceConfig& upgradePriceConfig, const ILevelController& levelController)
{
    _type = data.Type;
    _upgradeController = data.upgradeController;
    _name->SetTerm(data.upgradableNameRus);
    _image->SetSprite(IconOf(data));
    // Only an upgradable that is also a Component has an object name to add; otherwise the cast
    // gives null and the button keeps its name.
    if (const auto* prop = dynamic_cast<const Component*>(&_upgradeController->Upgradable()))
        _buyBtn->Object().Name += prop->Object().Name;
    Offer(UpgradePriceConfig::UpgradeSteps, levelController.CurrentLevel().Value(), upgradePriceConfig, moneyService);
}

Ref<Texture> UpgradeScrollElement::IconOf(const UpdateViewData& data) const
{
    if (data.Machine == MachineType::Farm)
        return data.Icon;
    // Many machines share a kind, so the picture of the kind only serves those without one of their own.
    if (const Ref<Texture> own = data.upgradeController->Upgradable().Icon())
        return own;
    // The first entry for the kind wins, and without one the card gets an empty picture.
    const auto item = std::ranges::find(_items, data.Machine, &IconsData::Key);
    return item == _items.end() ? Ref<Texture>() : item->Sprite;
}

} // namespace cafe
