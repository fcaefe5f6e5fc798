/*
 * Sets up two scopes: the root registers the app state service and then whatever its installer
 * list adds, while the bootstrap scope registers the start-up entry point and sets the target
 * frame rate to 60.
 */
#include "Game/Installers/RootScope.h"

#include "Game/Core/EntryPoints/BootstrapEntryPoint.h"

namespace cafe
{

REGISTER_TYPE(RootScope);
REGISTER_TYPE(BootstrapInstaller);

void RootScope::Describe(Fields& fields)
{
    Scope::Describe(fields);
    fields.Add("installers", _installers);
}

void RootScope::Configure(ContainerBuilder& builder)
{
    builder.Register<AppStateService>().As<IAppStateService>();
    InstallAll(_installers, builder);
}

void BootstrapInstaller::Configure(ContainerBuilder& builder)
{
    constexpr int FrameRate = 60;
    builder.RegisterEntryPoint<BootstrapEntryPoint>();
    Engine::Current().TargetFrameRate = FrameRate;
}

} // namespace cafe
