/*
 * Declares the level camera's view and its controller, which follows the hero from Start and lets
 * other code shift the focus.
 */
#pragma once

#include "Game/Core/MainCamera/IMainCameraController.h"

namespace cafe
{

class IMainHero;

class MainCameraView final : public View
{
public:
    void Describe(Fields& fields) override;

    Ref<VirtualCamera> mainHeroVC;
    Ref<Camera> _mainCamera;
};

/// Keeps the camera on the hero. An entry point of the level scope.
class MainCameraController final : public virtual IMainCameraController, public virtual IStartEntry, public Owner
{
public:
    MainCameraController(MainCameraView& view, IMainHero& mainHero) : _view(view), _mainHero(mainHero) {}

    void Start() override;
    IView& View() const override { return *_view; }
    void SetFocus(VirtualCamera& virtualCamera) override;
    Camera& GetCamera() const override;

private:
    Ref<MainCameraView> _view;
    // Used in Start to find what to follow; must outlive the controller.
    IMainHero& _mainHero;
    // Null until the first SetFocus, which therefore has no camera to lower.
    Ref<VirtualCamera> _currentVC;
};

} // namespace cafe
