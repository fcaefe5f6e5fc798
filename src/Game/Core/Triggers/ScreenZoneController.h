#pragma once

#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/Triggers/ScreenVisit.h"
#include "Game/Core/Triggers/ZoneWatch.h"

namespace cafe
{

/// Opens a `Screen` when the hero has stood for a moment in a zone that carries a `Zone`, once in a stay, and goes back
/// to the main screen afterwards. The hero owns it.
template <class Zone, class Screen> class AScreenZoneController : public Owner
{
protected:
    AScreenZoneController(MainHeroView& hero, IUiScreenService& screens, IJoystick& joystick)
        : _hero(hero), _zone(Own<ZoneWatch<Zone>>(*hero.Trigger)), _visit(Own<ScreenVisit>(screens, joystick))
    {
        _zone->OnDwelt.Subscribe(*this, [this] { Visit().Detach(); });
    }

    /// Fills in the screen that has just come up. What listens to it is tied to `whileOpen`.
    virtual void Configure(Screen& screen, Lifetime& whileOpen) = 0;

    void ReturnToMainGameMode()
    {
        _whileOpen.End();
        _visit->Close().Detach();
    }

    Ref<MainHeroView> _hero;
    Owned<ZoneWatch<Zone>> _zone;

private:
    Task<> Visit()
    {
        if (!_visit->CanOpen())
            co_return;
        if (const Ref<Screen> screen = co_await _visit->template Open<Screen>())
        {
            _whileOpen.Restart(*this);
            Configure(*screen, _whileOpen);
        }
    }

    Owned<ScreenVisit> _visit;
    Lifetime _whileOpen;
};

} // namespace cafe
