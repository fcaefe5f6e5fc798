/*
 * Fills the container for a scene that runs without the rest of the game. Both installers share
 * the logging state service and the start of the level loader; one adds the scene's screen with
 * its initializers, the other starts the settings service.
 */
#include "Game/Core/Test/StandAloneInstallers.h"

#include "Game/Core/LevelsLoader/LevelLoader.h"
#include "Game/Core/Test/ScreenInitializers.h"
#include "Game/Core/Test/TestServices.h"

namespace cafe
{

REGISTER_TYPE(StandAloneScreenInstaller);
REGISTER_TYPE(StandAloneGameInstaller);

namespace
{

void InstallCommon(ContainerBuilder& builder)
{
    builder.Register<TestAppStateService>().As<IAppStateService>();
    // Resolving has to wait until the container is complete. The task is detached, so building
    // does not wait for the loader to finish.
    builder.OnBuilt([](Resolver& resolver) { resolver.Resolve<ILevelLoader>().InitializeAsync().Detach(); });
}

// The fold makes one registration for each listed type, all under the same interface. A new
// initializer takes effect only once it is added to the list in `Install`.
template <class... Initializers> void RegisterInitializers(ContainerBuilder& builder)
{
    (builder.Register<Initializers>().template As<IScreenInitializer>(), ...);
}

} // namespace

void StandAloneScreenInstaller::Install(ContainerBuilder& builder)
{
    InstallCommon(builder);
    builder.RegisterInScene<IUiScreen>();
    builder.RegisterEntryPoint<TestUiScreenEntryPoint>();
    RegisterInitializers<AuthenticationScreenInitializer, HomeScreenInitializer, LevelsScreenInitializer,
                         TestLoseScreenInitializer, TestMainGameModeScreenInitializer,
                         TestSecondGameModeScreenInitializer, TestSettingsScreenInitializer, TestShopScreenInitializer,
                         TestWinScreenInitializer>(builder);
}

void StandAloneGameInstaller::Install(ContainerBuilder& builder)
{
    InstallCommon(builder);
    // No settings service is registered here, so another installer has to provide one.
    builder.OnBuilt([](Resolver& resolver) { resolver.Resolve<ISettingsService>().InitializeAsync().Detach(); });
}

} // namespace cafe
