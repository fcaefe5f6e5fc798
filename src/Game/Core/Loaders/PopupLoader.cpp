/*
 * Sets up the popup cache: the load action and the tutorial scene are registered before the loader
 * is marked complete, which Cache() checks.
 */
#include "Game/Core/Loaders/PopupLoader.h"

#include "Game/Popups/TutorialPopup.h"

namespace cafe
{

REGISTER_TYPE(PopupConfiguration);

Task<> PopupLoader::InitializeAsync()
{
    _initialized.RequireNotYet();
    _sceneCache = Own<SceneCache<IPopup>>();
    _sceneCache->SetOnLoadAction(&IPopup::Initialize);
    _sceneCache->RegisterScene<ITutorialPopup>(_popupConfiguration.TutorialPopup);
    _initialized.Complete();
    co_return;
}

} // namespace cafe
