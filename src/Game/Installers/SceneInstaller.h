#pragma once

#include "Engine/Injection/Scope.h"
#include "Game/Installers/AScriptableInstaller.h"

namespace cafe
{

/// The scope of a scene that can also be opened by itself. With no parent scope it is in stand-alone mode: it brings
/// its own services and props, and takes the root scope's place for the scenes loaded after it.
class SceneInstaller : public Scope
{
public:
    void Describe(Fields& fields) override;

protected:
    virtual void Install(ContainerBuilder&) {}
    virtual void TestModeInstall(ContainerBuilder&) {}
    virtual void Initialize() {}
    virtual void TestModeInitialize() {}

private:
    void Configure(ContainerBuilder& builder) final;
    void InjectScene() final;

    InstallerList _mainInstallers;
    InstallerList _testModeInstallers;
    Ref<SceneObject> _testModeObjects;
};

class UISceneInstaller final : public SceneInstaller
{
public:
    void Describe(Fields& fields) override;

private:
    void Initialize() override { Container().InjectTree(*_uiScreen); }

    Ref<SceneObject> _uiScreen;
};

class PopupSceneInstaller final : public SceneInstaller
{
public:
    void Describe(Fields& fields) override;

private:
    void TestModeInstall(ContainerBuilder& builder) override;
    void Initialize() override { Container().InjectTree(*_popupContainer); }

    Ref<SceneObject> _popupContainer;
};

/// For a game scene without a cafe, which only shows the in-game screen.
class GameSceneInstaller final : public SceneInstaller
{
public:
    void Describe(Fields& fields) override;

private:
    void Install(ContainerBuilder& builder) override;

    Ref<SceneObject> _levelContextContainer;
};

} // namespace cafe
