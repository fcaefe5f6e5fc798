/*
 * Serves UI screens from a cache of scenes, one scene reference per screen. Requests are passed to
 * the cache with the screen's key, and each passes the initialisation check on the way.
 * InitializeAsync therefore has to finish before the other calls.
 */
#pragma once

#include "Game/Core/Services/IUiScreenService.h"
#include "Game/Core/Services/Initialization.h"

namespace cafe
{

/// The scene of every screen.
class UiConfiguration final : public Asset
{
public:
    void Describe(Fields& fields) override;

    SceneReference HomeScreen;
    SceneReference AuthenticationScreen;
    SceneReference SettingsScreen;
    SceneReference ShopScreen;
    SceneReference LevelsScreen;
    SceneReference MainGameModeScreen;
    SceneReference SecondGameModeScreen;
    SceneReference WinScreen;
    SceneReference LoseScreen;
    SceneReference LoadingScreen;
    SceneReference DeliveryScreen;
    SceneReference RewardToWaiter;
    SceneReference UpdatePlayer;
    SceneReference BuyHat;
    SceneReference UpdateProps;
    SceneReference NextLevel;
};

/// Loads a screen's scene when it is first asked for, and initialises the screen after every load.
class IUiLoader : public virtual Interface
{
public:
    virtual Task<> InitializeAsync() = 0;
    // Goes to a separate cache call from GetScreen, for a screen that should stay loaded.
    virtual Task<> LoadAsNonUnloadable(ScreenKey screen) = 0;
    virtual Task<Ref<IUiScreen>> GetScreen(ScreenKey screen) = 0;
    virtual Task<> ReleaseScreen(ScreenKey screen) = 0;
};

class UiLoader final : public virtual IUiLoader, public Owner
{
public:
    explicit UiLoader(UiConfiguration& uiConfiguration) : _uiConfiguration(uiConfiguration) {}

    Task<> InitializeAsync() override;
    Task<> LoadAsNonUnloadable(ScreenKey screen) override { return Cache().LoadAndMakeNonUnloadable(screen); }
    Task<Ref<IUiScreen>> GetScreen(ScreenKey screen) override { return Cache().GetSceneController(screen); }
    Task<> ReleaseScreen(ScreenKey screen) override { return Cache().ReleaseScene(screen); }

private:
    // The one way from the public calls to the cache; only InitializeAsync and RegisterScreens use
    // _sceneCache directly, since they run before the loader is complete.
    SceneCache<IUiScreen>& Cache() const { return *_initialized.Checked(_sceneCache); }
    // Needs _sceneCache to exist already, so InitializeAsync creates it first.
    void RegisterScreens();

    Ref<UiConfiguration> _uiConfiguration;
    // Null until InitializeAsync creates it; owned by the loader and so gone with it.
    Owned<SceneCache<IUiScreen>> _sceneCache;
    Initialization _initialized;
};

} // namespace cafe
