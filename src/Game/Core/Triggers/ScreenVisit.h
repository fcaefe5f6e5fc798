#pragma once

#include "Game/Core/Services/IUiScreenService.h"

namespace cafe
{

class IJoystick;

/// The way from the main screen to a zone's own screen and back, with the joystick locked in between.
///
///     if (!_visit->CanOpen()) co_return;
///     if (const auto screen = co_await _visit->Open<IHatSetScreen>()) { ...; co_await _visit->Close(); }
class ScreenVisit final : public Owner
{
public:
    ScreenVisit(IUiScreenService& screens, IJoystick& joystick) : _screens(screens), _joystick(joystick) {}

    /// The main screen is current, and no visit is under way.
    bool CanOpen() const;
    /// From `Open` until the end of `Close`.
    bool IsUnderWay() const { return _isUnderWay; }

    /// Answers nothing, with the joystick given back, when the screen service refuses. `setup` fills the screen in
    /// before it shows; the level may be gone by then, so it captures only copies.
    template <std::derived_from<IUiScreen> T> Task<Ref<T>> Open(IUiScreenService::Setup<T> setup = {})
    {
        bool isShown = false;
        Begin();
        const Finally endIfNotShown([&] {
            if (!isShown)
                End();
        });
        const Ref<T> screen = (co_await _screens.ShowScreen<T>(std::move(setup))).template As<T>();
        isShown = static_cast<bool>(screen);
        // Whatever went with the main screen (a tutorial message) has given the joystick back meanwhile.
        if (isShown)
            Begin();
        co_return screen;
    }

    Task<> Close();

private:
    void Begin();
    void End();

    IUiScreenService& _screens;
    IJoystick& _joystick;
    bool _isUnderWay = false;
};

} // namespace cafe
