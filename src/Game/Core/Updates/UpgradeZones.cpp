/*
 * Supplies what the two upgrade desks add to AScreenZoneController: each Configure connects a
 * screen's deny and return streams to ReturnToMainGameMode and hands the screen the services it
 * works with. The player's screen also gets a callback to UpdateHero, through which a row reaches
 * the hero, the tray and the save function.
 */
#include "Game/Core/Updates/UpgradeZones.h"

#include "Game/Core/Products/TrayForProducts.h"

namespace cafe
{

// The services are held as plain references, so they must outlive this controller.
// onSaveCurrentLevel may be empty.
UpgradePlayerController::UpgradePlayerController(MainHeroView& hero, IUiScreenService& screens, TrayForProducts& tray,
                                                 std::function<void(int level)> onSaveCurrentLevel,
                                                 ISaveService& saveService, IMoneyService& moneyService,
                                                 ILevelController& levelController, IJoystick& joystick,
                                                 IAdvertisementService& advertisementService,
                                                 IInterstitialAdsController& interstitialAdsController)
    : AScreenZoneController(hero, screens, joystick), _trayForProducts(tray),
      OnSaveCurrentLevel(std::move(onSaveCurrentLevel)), _saveService(saveService), _moneyService(moneyService),
      _levelController(levelController), _advertisementService(advertisementService),
      _interstitialAdsController(interstitialAdsController)
{
}

// Nothing here checks the price or the order of levels: the row is applied as given, and its level
// is passed on for saving last.
void UpgradePlayerController::UpdateHero(const PlayerLevel& row)
{
    _hero->TargetLevel = row.Playerlevel;
    _hero->MovementSpeed = row.Speed;
    _trayForProducts->LevelUp(row.Capacity);
    // Calling an empty std::function would throw, so saving is skipped when none was supplied.
    if (OnSaveCurrentLevel)
        OnSaveCurrentLevel(row.Playerlevel);
}

void UpgradePlayerController::Configure(IUpgradePlayerScreen& screen, Lifetime& whileOpen)
{
    // Bound to whileOpen rather than to the controller, so each opening brings its own handlers
    // instead of adding to old ones.
    screen.OnDeny().Subscribe(whileOpen, [this] { ReturnToMainGameMode(); });
    screen.OnReturn().Subscribe(whileOpen, [this] { ReturnToMainGameMode(); });
    const auto updateHero = [self = Ref<UpgradePlayerController>(*this)](const PlayerLevel& row) {
        self->UpdateHero(row);
    };
    screen.ConfigureScreen(_saveService, updateHero, _moneyService, _levelController, _advertisementService,
                           _interstitialAdsController);
}

UpgradePropsController::UpgradePropsController(MainHeroView& hero, IUiScreenService& screens,
                                               IMoneyService& moneyService, IJoystick& joystick,
                                               ILevelController& levelController)
    : AScreenZoneController(hero, screens, joystick), _moneyService(moneyService), _levelController(levelController)
{
    _zone->OnEntered.Subscribe(*this, [] { Log::Error("PropsUpgradeTrigger"); });
}

void UpgradePropsController::Configure(IUpgradePropsScreen& screen, Lifetime& whileOpen)
{
    screen.OnDeny().Subscribe(whileOpen, [this] { ReturnToMainGameMode(); });
    screen.OnReturn().Subscribe(whileOpen, [this] {
        Log::Error("Close Upgrade");
        ReturnToMainGameMode();
    });
    screen.InitPropsUpdate(_moneyService, _levelController);
}

} // namespace cafe
