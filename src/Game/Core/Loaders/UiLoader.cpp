/*
 * Ties each screen interface to its configured scene in one cache, which then serves requests by
 * screen key. InitializeAsync creates the cache, sets the load action, registers the scenes and
 * only then marks the loader complete.
 */
#include "Game/Core/Loaders/UiLoader.h"

#include "Game/Screens/IDeliveryProductsScreen.h"
#include "Game/Screens/IMainGameModeScreen.h"
#include "Game/Screens/MenuScreens.h"
#include "Game/Screens/NextLevelScreen.h"
#include "Game/Screens/RewardRequireScreen.h"
#include "Game/Screens/Upgrades/IUpgradeScreens.h"
#include "Game/Screens/Wardrobe/IHatSetScreen.h"

namespace cafe
{

REGISTER_TYPE(UiConfiguration);

void UiConfiguration::Describe(Fields& fields)
{
    // A new screen needs a field in the header, an entry here and a line in RegisterScreens.
    DESCRIBE(fields, HomeScreen, AuthenticationScreen, SettingsScreen, ShopScreen, LevelsScreen, MainGameModeScreen,
             SecondGameModeScreen, WinScreen, LoseScreen, LoadingScreen, DeliveryScreen, RewardToWaiter, UpdatePlayer,
             BuyHat, UpdateProps, NextLevel);
}

Task<> UiLoader::InitializeAsync()
{
    _initialized.RequireNotYet();
    _sceneCache = Own<SceneCache<IUiScreen>>();
    // Set before any scene is registered, so no screen can be loaded without its Initialize call.
    _sceneCache->SetOnLoadAction(&IUiScreen::Initialize);
    RegisterScreens();
    // The task spans a frame, and Complete comes after it. Callers must await the task before
    // asking for a screen, even though the scenes are registered by now.
    co_await NextFrame();
    _initialized.Complete();
}

void UiLoader::RegisterScreens()
{
    const UiConfiguration& scenes = *_uiConfiguration;
    _sceneCache->RegisterScene<IHomeScreen>(scenes.HomeScreen);
    _sceneCache->RegisterScene<IAuthenticationScreen>(scenes.AuthenticationScreen);
    _sceneCache->RegisterScene<ISettingsScreen>(scenes.SettingsScreen);
    _sceneCache->RegisterScene<IShopScreen>(scenes.ShopScreen);
    _sceneCache->RegisterScene<ILevelsScreen>(scenes.LevelsScreen);
    _sceneCache->RegisterScene<IMainGameModeScreen>(scenes.MainGameModeScreen);
    _sceneCache->RegisterScene<ISecondGameModeScreen>(scenes.SecondGameModeScreen);
    _sceneCache->RegisterScene<IWinScreen>(scenes.WinScreen);
    _sceneCache->RegisterScene<ILoseScreen>(scenes.LoseScreen);
    _sceneCache->RegisterScene<ILoadingScreen>(scenes.LoadingScreen);
    _sceneCache->RegisterScene<IDeliveryProductsScreen>(scenes.DeliveryScreen);
    // From here on, several field names differ from the interface they serve: RewardToWaiter backs
    // IRewardRequireScreen, UpdatePlayer backs IUpgradePlayerScreen and BuyHat backs
    // IHatSetScreen. Go by the interface when matching a scene to its screen.
    _sceneCache->RegisterScene<IRewardRequireScreen>(scenes.RewardToWaiter);
    _sceneCache->RegisterScene<IUpgradePlayerScreen>(scenes.UpdatePlayer);
    _sceneCache->RegisterScene<IHatSetScreen>(scenes.BuyHat);
    _sceneCache->RegisterScene<IUpgradePropsScreen>(scenes.UpdateProps);
    _sceneCache->RegisterScene<INextLevelScreen>(scenes.NextLevel);
}

} // namespace cafe
