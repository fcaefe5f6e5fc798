/*
 * Locks the joystick while another screen is visited and gives it back when the visit ends.
 */
#include "Game/Core/Triggers/ScreenVisit.h"

#include "Game/Core/JoystickInput/IJoystick.h"
#include "Game/Screens/IMainGameModeScreen.h"

namespace cafe
{

bool ScreenVisit::CanOpen() const
{
    return !_isUnderWay && _screens.IsShowing<IMainGameModeScreen>();
}

Task<> ScreenVisit::Close()
{
    // Runs on every way out, so a ShowScreen that throws does not leave the visit under way.
    const Finally end([this] { End(); });
    co_await WaitUntil([this] { return !_screens.IsSwitching(); });
    co_await _screens.ShowScreen<IMainGameModeScreen>();
}

void ScreenVisit::Begin()
{
    _isUnderWay = true;
    _joystick.SetActiveState(false);
}

void ScreenVisit::End()
{
    _isUnderWay = false;
    if (GetLifetime().IsAlive())
        _joystick.SetActiveState(true);
}

} // namespace cafe
