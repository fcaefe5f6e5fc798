#pragma once

#include "Game/Core/Triggers/ScreenZoneController.h"
#include "Game/Core/Updates/UpgradeTrigger.h"
#include "Game/Screens/Upgrades/IUpgradeScreens.h"

namespace cafe
{

class TrayForProducts;

/// The desk at which the hero and the staff are upgraded.
class UpgradePlayerController final : public AScreenZoneController<UpgradePlayerTrigger, IUpgradePlayerScreen>
{
public:
    UpgradePlayerController(MainHeroView& hero, IUiScreenService& screens, TrayForProducts& tray,
                            std::function<void(int level)> onSaveCurrentLevel, ISaveService& saveService,
                            IMoneyService& moneyService, ILevelController& levelController, IJoystick& joystick,
                            IAdvertisementService& advertisementService,
                            IInterstitialAdsController& interstitialAdsController);

    /// Applies and saves a hero level that has been paid for.
    void UpdateHero(const PlayerLevel& row);

private:
    void Configure(IUpgradePlayerScreen& screen, Lifetime& whileOpen) override;

    Ref<TrayForProducts> _trayForProducts;
    std::function<void(int level)> OnSaveCurrentLevel;
    ISaveService& _saveService;
    IMoneyService& _moneyService;
    ILevelController& _levelController;
    IAdvertisementService& _advertisementService;
    IInterstitialAdsController& _interstitialAdsController;
};

/// The desk at which machines, plots, pens and the delivery stand are upgraded.
class UpgradePropsController final : public AScreenZoneController<UpgradePropsTrigger, IUpgradePropsScreen>
{
public:
    UpgradePropsController(MainHeroView& hero, IUiScreenService& screens, IMoneyService& moneyService,
                           IJoystick& joystick, ILevelController& levelController);

private:
    void Configure(IUpgradePropsScreen& screen, Lifetime& whileOpen) override;

    IMoneyService& _moneyService;
    ILevelController& _levelController;
};

} // namespace cafe
