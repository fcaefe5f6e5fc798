/*
 * Fills a container with the game's shared services: level loading, saves, settings, money,
 * unlocks, adverts, cooldowns and text parameters. Each class is registered under the interface
 * through which others ask for it, and `With` hands a service an argument of its own. Those
 * arguments come from the two configuration assets, so both must be set before `Install` runs.
 */
#include "Game/Installers/MainServicesInstaller.h"

#include "Game/Core/Cafe/Unlocking/UnlockData.h"
#include "Game/Core/LevelController/LevelController.h"
#include "Game/Core/Localization/TextParameters.h"
#include "Game/Core/SaveManager/SaveService.h"
#include "Game/Core/Services/CommonDataService.h"
#include "Game/Core/Services/CooldownService.h"
#include "Game/Core/Services/MoneyService.h"
#include "Game/Core/Services/SettingsService.h"
#include "Game/MobileAdvertisingKit/AdvertisementsService.h"
#include "Game/MobileAdvertisingKit/TimedInterstitialService.h"
#include "Game/SDK/InterstitialAdsController.h"

namespace cafe
{

REGISTER_TYPE(MainServicesInstaller);

void MainServicesInstaller::Describe(Fields& fields)
{
    DESCRIBE(fields, _saveConfiguration, _advertisementConfig);
}

void MainServicesInstaller::Install(ContainerBuilder& builder)
{
    builder.Register<LevelLoader>().As<ILevelLoader>();
    builder.Register<LevelController>().As<ILevelController>();

    builder.Register<SaveService>().As<ISaveService>();
    // Each of the three services here is handed its own savefile entry, so the arguments must stay
    // with their services.
    builder.Register<CommonDataService>().As<ICommonDataService>().With(_saveConfiguration->CommonDataSavefile);
    builder.Register<SettingsService>().As<ISettingsService>().With(_saveConfiguration->SettingsSavefile);
    builder.Register<MoneyService>().As<IMoneyService>().With(_saveConfiguration->MoneySavefile);

    builder.Register<UnlockDataHandler>().As<IUnlockDataHandler>();

    builder.Register<AdvertisementsGameTimeService>().As<IAdvertisementsTimeService>();
    builder.RegisterEntryPoint<InterstitialAdsController>().As<IInterstitialAdsController>();
    builder.Register<AdvertisementsService>().As<IAdvertisementService>().With(_advertisementConfig.Get());
    // Only the interval is passed on, wrapped in a type of its own instead of a bare float; it is
    // 180 seconds unless the configuration sets another.
    builder.Register<TimedInterstitialService>().As<ITimedInterstitialService>().With(
        TimedInterstitialService::Interval{_advertisementConfig->IntervalBetweenInterstitial});

    builder.RegisterEntryPoint<CooldownService>().As<ICooldownService>();
    builder.RegisterEntryPoint<RegisterUpgradeParametrs>().As<IParameterProvider>();
    builder.RegisterEntryPoint<RegisterClientsReplicsParameters>().As<IParameterProvider>();
}

} // namespace cafe
