#pragma once

#include "Game/Core/Skins/HatsSave.h"
#include "Game/Core/Triggers/ScreenZoneController.h"
#include "Game/Core/Updates/UpgradeTrigger.h"
#include "Game/Screens/Wardrobe/IHatSetScreen.h"

namespace cafe
{

class ILevelController;
class ISaveService;

/// The hero's wardrobe. It dresses the hero in what was saved, and records what the player does on the wardrobe's
/// screen, which takes the money itself.
class SetHatController final : public AScreenZoneController<HatTrigger, IHatSetScreen>
{
public:
    SetHatController(MainHeroView& hero, IUiScreenService& screens, IMoneyService& moneyService,
                     ISaveService& saveService, IJoystick& joystick, ILevelController& levelController);

    void AddBuyedCustom(const ICustomizationData& item);
    void Equip(const ICustomizationData& item);
    void UnEquip(const ICustomizationData& item);
    /// Brings the record in step with the catalogue, and saves it.
    void CheckCustomizationData();

private:
    void Configure(IHatSetScreen& screen, Lifetime& whileOpen) override;
    void Save() const;

    IMoneyService& _moneyService;
    ISaveService& _saveService;
    ILevelController& _levelcontroller;
    CustomizationList _catalogue;
    HatsSave saveData;
};

} // namespace cafe
