/*
 * Keeps the buttons, configs and cards of the crew's upgrade screen, hands out clicks on two of
 * the buttons as streams, and receives its services through ConfigureScreen.
 */
#pragma once

#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/Upgrades/CrewCards.h"

namespace cafe
{

// A forward declaration is enough, as the class is named here only inside a Ref.
class LevelsUpgradeConfig;

// The interface is a virtual base, so the screen holds one copy of it even if several paths lead
// there.
class UpgradePlayerScreen final : public ABaseScreen, public virtual IUpgradePlayerScreen
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnDeny() const override { return ClicksOf(_deny); }
    Stream<> OnReturn() const override { return ClicksOf(_return); }
    void ConfigureScreen(ISaveService& saveService, UpdateLevel updatelevel, IMoneyService& moneyService,
                         ILevelController& levelController, IAdvertisementService& advertisementService,
                         IInterstitialAdsController& interstitialAdsController) override;

private:
    Ref<Button> _deny;
    Ref<Button> _return;
    /// As high as its cards need.
    Ref<UiRect> _panel;

    Ref<UpgradePriceConfig> _priceConfig;
    Ref<LevelsUpgradeConfig> _levelsConfig;
    Ref<PlayerUpgradeConfig> _playerConfig;
    Ref<SlowWaiterConfig> _slowWaitersConfig;
    Ref<HelpersConfig> _helpersConfig;

    Ref<UpdatePlayerScrollElement> _playerCard;
    Ref<BuySlowWaiterElement> _buySlowWaiter;
    Ref<BuyHelperElement> _buyHelperPfb;
};

} // namespace cafe
