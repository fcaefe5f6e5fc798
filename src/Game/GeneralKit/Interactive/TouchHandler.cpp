/*
 * Keeps the held and one-frame flags, and raises an event only when the held state changes.
 */
#include "Game/GeneralKit/Interactive/TouchHandler.h"

#include "Engine/Reactive/Timers.h"

namespace cafe
{

void TouchHandler::OnEnable()
{
    EveryLateFrame().Subscribe(WhileEnabled(), [this] { _touchDownThisFrame = _touchUpThisFrame = false; });
}

void TouchHandler::TouchDown()
{
    if (std::exchange(_touchDown, true))
        return;
    // Set before the event, so that listeners already see the flag.
    _touchDownThisFrame = true;
    _onTouchDown.Raise();
}

void TouchHandler::TouchUp()
{
    if (!std::exchange(_touchDown, false))
        return;
    _touchUpThisFrame = true;
    _onTouchUp.Raise();
}

} // namespace cafe
