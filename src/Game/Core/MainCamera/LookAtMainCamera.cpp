/*
 * Turns the object with the main camera on each fixed step while enabled.
 */
#include "Game/Core/MainCamera/LookAtMainCamera.h"

#include "Engine/Graphics/Camera.h"

namespace cafe
{

REGISTER_TYPE(LookAtMainCamera);

void LookAtMainCamera::OnEnable()
{
    EveryFixedStep().Subscribe(WhileEnabled(), [this] { Turn(); });
}

void LookAtMainCamera::Turn() const
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // Rotating both vectors by the camera's rotation makes them relative to its view, so the
    // defaults copy its facing.
    const Quat view = camera->Object().Rotation();
    Object().SetRotation(LookRotation(view * _offsetDirection, view * _up));
}

} // namespace cafe
