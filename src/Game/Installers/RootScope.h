#pragma once

#include "Engine/Injection/Scope.h"
#include "Game/Installers/AScriptableInstaller.h"

namespace cafe
{

/// The services that last for the whole run. Every other scope names this one as its parent.
class RootScope final : public Scope
{
public:
    void Describe(Fields& fields) override;

private:
    void Configure(ContainerBuilder& builder) override;

    InstallerList _installers;
};

/// The start scene's scope: it runs the start-up, once.
class BootstrapInstaller final : public Scope
{
private:
    void Configure(ContainerBuilder& builder) override;
};

} // namespace cafe
