/*
 * Points the hero's virtual camera at the hero and moves focus between virtual cameras by
 * priority.
 */
#include "Game/Core/MainCamera/MainCameraController.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Graphics/Camera.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"

namespace cafe
{

REGISTER_TYPE(MainCameraView);

void MainCameraView::Describe(Fields& fields)
{
    DESCRIBE(fields, mainHeroVC, _mainCamera);
}

void MainCameraController::Start()
{
    Log::Info("MainCameraController Inited");
    // The target is set before the camera gains focus.
    _view->mainHeroVC->Follow = _mainHero.GetMainHeroView().Object();
    SetFocus(*_view->mainHeroVC);
}

void MainCameraController::SetFocus(VirtualCamera& virtualCamera)
{
    constexpr int FocusedPriority = 10;
    // The old camera is lowered before the new one is raised, so focusing the same camera twice
    // leaves it at 10, not 0.
    if (_currentVC)
        _currentVC->Priority = 0;
    _currentVC = virtualCamera;
    virtualCamera.Priority = FocusedPriority;
}

Camera& MainCameraController::GetCamera() const
{
    return *_view->_mainCamera;
}

} // namespace cafe
