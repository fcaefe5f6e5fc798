#pragma once

#include "Game/Screens/IUiScreen.h"

namespace cafe
{

class IAdvertisementService;
class IInterstitialAdsController;
class ILevelController;
class IMoneyService;
class ISaveService;
struct PlayerLevel;

/// Sells hero levels, and hires and trains the slow waiter and the helper.
class IUpgradePlayerScreen : public virtual IUiScreen
{
public:
    /// Hears of each hero level that is bought or granted, and applies and saves it.
    using UpdateLevel = std::function<void(const PlayerLevel& row)>;

    virtual Stream<> OnDeny() const = 0;
    virtual Stream<> OnReturn() const = 0;
    virtual void ConfigureScreen(ISaveService& saveService, UpdateLevel updatelevel, IMoneyService& moneyService,
                                 ILevelController& levelController, IAdvertisementService& advertisementService,
                                 IInterstitialAdsController& interstitialAdsController) = 0;
};

/// Sells upgrades of the props that the player has unlocked.
class IUpgradePropsScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnAllow() const = 0;
    virtual Stream<> OnDeny() const = 0;
    virtual Stream<> OnReturn() const = 0;
    virtual void InitPropsUpdate(IMoneyService& moneyService, ILevelController& levelController) = 0;
    virtual void MaxLevel() = 0;
};

} // namespace cafe
