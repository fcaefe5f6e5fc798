/*
 * Builds the container of a single scene and injects its objects. `Configure` is a fixed sequence
 * in which subclasses fill in only the hooks: their own registrations, then the main installers,
 * then the test ones if there is no parent. `InjectScene` works from the finished container in the
 * same order, the normal part first.
 */
#include "Game/Installers/SceneInstaller.h"

#include "Game/Core/EntryPoints/GameEntryPoint.h"
#include "Game/Core/Test/TestPopupEntryPoint.h"
#include "Game/Core/Test/TestServices.h"

namespace cafe
{

REGISTER_TYPE(UISceneInstaller);
REGISTER_TYPE(PopupSceneInstaller);
REGISTER_TYPE(GameSceneInstaller);

void SceneInstaller::Describe(Fields& fields)
{
    Scope::Describe(fields);
    DESCRIBE(fields, _mainInstallers, _testModeInstallers, _testModeObjects);
}

void SceneInstaller::Configure(ContainerBuilder& builder)
{
    Install(builder);
    InstallAll(_mainInstallers, builder);
    if (!HasParent())
    {
        TestModeInstall(builder);
        InstallAll(_testModeInstallers, builder);
    }
    // Set in both cases, so props that were saved as active do not appear when there is a parent.
    if (_testModeObjects)
        _testModeObjects->SetActive(!HasParent());
}

void SceneInstaller::InjectScene()
{
    Initialize();
    if (HasParent())
        return;
    TestModeInitialize();
    if (_testModeObjects)
        Container().InjectTree(*_testModeObjects);
    BecomeDefaultParent();
}

void UISceneInstaller::Describe(Fields& fields)
{
    SceneInstaller::Describe(fields);
    DESCRIBE(fields, _uiScreen);
}

void PopupSceneInstaller::Describe(Fields& fields)
{
    SceneInstaller::Describe(fields);
    DESCRIBE(fields, _popupContainer);
}

void PopupSceneInstaller::TestModeInstall(ContainerBuilder& builder)
{
    // Takes the place of the service that `RootScope` registers, since this hook runs only without
    // a parent.
    builder.Register<TestAppStateService>().As<IAppStateService>();
    builder.RegisterEntryPoint<TestPopupEntryPoint>().With(&_popupContainer->Get<IPopup>());
    builder.Register<TestTutorialPopupInitializer>().As<ITestPopupInitializer>();
}

void GameSceneInstaller::Describe(Fields& fields)
{
    SceneInstaller::Describe(fields);
    DESCRIBE(fields, _levelContextContainer);
}

void GameSceneInstaller::Install(ContainerBuilder& builder)
{
    builder.RegisterEntryPoint<GameEntryPoint>().With(&_levelContextContainer->Get<ILevelContext>());
}

} // namespace cafe
