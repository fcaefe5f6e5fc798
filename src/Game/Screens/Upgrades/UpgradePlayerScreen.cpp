/*
 * Fills the sheet that sells hero levels and staff. `ConfigureScreen` gathers the services, prices
 * and caps of the current game level into one context, builds the three cards from it and slides
 * the sheet in. The cards then do the selling by themselves, and the screen only moves its panel
 * away when the player leaves.
 */
#include "Game/Screens/Upgrades/UpgradePlayerScreen.h"

#include "Game/Core/ActorsController/Staff/StaffLevels.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Updates/UpgradeConfig.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/UI/Slide.h"

namespace cafe
{

REGISTER_TYPE(UpgradePlayerScreen);

void UpgradePlayerScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _deny, _return, _panel, _playerCard, _buySlowWaiter, _buyHelperPfb);
    DESCRIBE(fields, _priceConfig, _levelsConfig, _playerConfig, _slowWaitersConfig, _helpersConfig);
}

void UpgradePlayerScreen::ConfigureScreen(ISaveService& saveService, UpdateLevel updatelevel,
                                          IMoneyService& moneyService, ILevelController& levelController,
                                          IAdvertisementService& advertisementService,
                                          IInterstitialAdsController& interstitialAdsController)
{
    // Holds references and lives only for this call, so a card must take what it needs during
    // `Build`. The level is read once: after it changes, the caps stay the old ones until the
    // screen is configured again.
    const CrewCardContext context{.caps = _levelsConfig->Row(levelController.CurrentLevel().Value()),
                                  .prices = *_priceConfig,
                                  .money = moneyService,
                                  .save = saveService,
                                  .adverts = advertisementService,
                                  .interstitials = interstitialAdsController};
    // The action is moved into the hero card, so `updatelevel` must not be used below.
    _playerCard->Build(*_playerConfig, std::move(updatelevel), context);
    _buySlowWaiter->Build(*_slowWaitersConfig, context);
    _buyHelperPfb->Build(*_helpersConfig, context);

    // The sheet comes in as part of configuring, after the cards are built, so it does not slide
    // up with unfilled cards.
    Slide::SheetIn(*_panel);
    // Both ways out only slide the panel away; neither handler hides the screen itself.
    OnDeny().Subscribe(*this, [this] { Slide::SheetOut(*_panel); });
    OnReturn().Subscribe(*this, [this] { Slide::SheetOut(*_panel); });
}

} // namespace cafe
