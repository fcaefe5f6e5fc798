/*
 * Ties the saved wardrobe to the hero's model. On creation it loads the record, dresses the hero
 * and then adds records for new items. Later the screen's events arrive through `Configure`: a
 * purchase marks the item's record, while putting on or taking off changes the worn name, saves,
 * and then changes the model.
 */
#include "Game/Core/Skins/SetHatController.h"

#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Skins/CustomSetter.h"
#include "Game/Screens/Wardrobe/HatScrollElement.h"

namespace cafe
{

SetHatController::SetHatController(MainHeroView& hero, IUiScreenService& screens, IMoneyService& moneyService,
                                   ISaveService& saveService, IJoystick& joystick, ILevelController& levelController)
    : AScreenZoneController(hero, screens, joystick), _moneyService(moneyService), _saveService(saveService),
      _levelcontroller(levelController), _catalogue(hero.AllCustomizationConfig->GetData())
{
    // Without a loaded record there is nothing to put on. The new records stay in memory until
    // something calls `Save`.
    if (!_saveService.TryLoad(HatsSave::Key, saveData, true))
    {
        saveData.ConfigureData(_catalogue);
        return;
    }
    for (const auto& item : saveData.Worn(_catalogue))
        hero.HatSetter->SetCustom(*item);
    CheckCustomizationData();
}

void SetHatController::CheckCustomizationData()
{
    saveData.ConfigureData(_catalogue);
    Save();
}

void SetHatController::AddBuyedCustom(const ICustomizationData& item)
{
    // An item without a record is not marked, and none is added for it.
    if (CustomBaseSaveData* record = saveData.GetSaveData(item.CustomType, item.Name))
        record->IsBuyed = true;
    Save();
}

void SetHatController::Equip(const ICustomizationData& item)
{
    // There is one name for each kind, so a second hat overwrites the first, while the transport
    // and the pet stay as they are.
    saveData.SetHash(item.CustomType, item.Name);
    Save();
    _hero->HatSetter->SetCustom(item);
}

void SetHatController::UnEquip(const ICustomizationData& item)
{
    // Only the kind counts: the slot is emptied whichever item of that kind is passed.
    saveData.UnsetHash(item.CustomType);
    Save();
    _hero->HatSetter->UnsetCustom(item);
}

void SetHatController::Configure(IHatSetScreen& screen, Lifetime& whileOpen)
{
    screen.OnReturn().Subscribe(whileOpen, [this] { ReturnToMainGameMode(); });
    // The level is read once, as the screen is set up; a later change of level does not reach the
    // screen from here.
    screen.SetHatsState(saveData, _moneyService, _levelcontroller.CurrentLevel().Value());
    // These outlast the way back: what is paid for in the frame in which the screen is closed is still recorded.
    screen.OnBuy().Subscribe(*this, [this](const auto& card) { AddBuyedCustom(card->Item()); });
    screen.OnEuip().Subscribe(*this, [this](const auto& card) { Equip(card->Item()); });
    screen.OnUnEuip().Subscribe(*this, [this](const auto& card) { UnEquip(card->Item()); });
}

void SetHatController::Save() const
{
    _saveService.Save(saveData, HatsSave::Key, true);
}

} // namespace cafe
