/*
 * Registers the loaders and services for screens and popups, feeding them the configuration assets
 * held by the installers.
 */
#include "Game/Installers/UiInstallers.h"

#include "Game/Core/Services/PopupService.h"
#include "Game/Core/Services/UiScreenService.h"

namespace cafe
{

REGISTER_TYPE(UiInstaller);
REGISTER_TYPE(PopupInstaller);

void UiInstaller::Install(ContainerBuilder& builder)
{
    // Typed as the interface, so that `With` passes an `IUiLoader` pointer and not one to
    // `UiLoader`.
    IUiLoader* loader = &builder.Keep<UiLoader>(*_uiConfiguration);
    builder.Register<UiScreenService>().As<IUiScreenService>().With(loader);
}

void PopupInstaller::Install(ContainerBuilder& builder)
{
    builder.RegisterInstance(*_tutorialDatabase);
    builder.RegisterInstance(*_popupConfiguration);
    builder.Register<PopupLoader>().As<IPopupLoader>();
    builder.Register<TutorialLoader>().As<ITutorialLoader>();
    builder.Register<PopupService>().As<IPopupService>();
}

} // namespace cafe
