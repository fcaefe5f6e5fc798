#pragma once

#include "Game/Common/View.h"

namespace cafe
{

class Camera;
class VirtualCamera;

class IMainCameraController : public virtual Interface
{
public:
    virtual IView& View() const = 0;
    virtual void SetFocus(VirtualCamera& virtualCamera) = 0;
    /// The camera that draws the level.
    virtual Camera& GetCamera() const = 0;
};

} // namespace cafe
