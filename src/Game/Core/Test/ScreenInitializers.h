/*
 * Sets up screens that are opened by themselves, so that their buttons have a visible effect. An
 * initializer is handed a screen of whatever kind, and the base class checks whether it is the
 * kind it serves. If so, `SetUp` fills the screen where needed and ties its requests to `HideOn`,
 * which logs a line and hides the screen. Each derived class is just that choice of requests and
 * lines.
 */
#pragma once

#include "Game/Core/Test/TestUiScreenEntryPoint.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

/// Base of the initializers: it sets up screens that are a `Screen`.
template <class Screen> class AScreenInitializer : public virtual IScreenInitializer, public Owner
{
public:
    Task<> Initialize(Ref<IUiScreen> screen) final
    {
        // The screen is stored before `SetUp` runs, because the handlers made by `HideOn` reach it
        // through `_screen`. For a screen of another kind the cast gives null, and nothing is set
        // up.
        _screen = screen.As<Screen>();
        if (_screen)
            SetUp(*_screen);
        // Nothing is awaited here; this makes the function a coroutine, as its return type
        // requires.
        co_return;
    }

protected:
    // Runs only for a screen that passed the cast, so an implementation needs no null check.
    virtual void SetUp(Screen& screen) = 0;

    /// On the first event: writes the line, if there is one, and hides the screen.
    template <class... Values> void HideOn(Stream<Values...> request, std::string line = {})
    {
        // `First` applies to each request separately: on a screen with two of them, either can
        // still fire once after the other has. The handler owns the line, since it runs long after
        // this call has returned, and the subscription is bound to this initializer, whose
        // `_screen` it uses.
        request.First().Subscribe(*this, [this, line = std::move(line)] {
            if (!line.empty())
                Log::Write(LogLevel::Info, line);
            // The handler cannot await, so the hiding is left to run on its own.
            _screen->Hide(false).Detach();
        });
    }

private:
    Ref<Screen> _screen;
};

class AuthenticationScreenInitializer final : public AScreenInitializer<IAuthenticationScreen>
{
    void SetUp(IAuthenticationScreen& screen) override
    {
        HideOn(screen.OnAuthenticationRequested(), "Try Authentication");
        HideOn(screen.OnCloseRequested(), "Authentication sreen close");
    }
};

class HomeScreenInitializer final : public AScreenInitializer<IHomeScreen>
{
    void SetUp(IHomeScreen& screen) override
    {
        HideOn(screen.OnCompanyGamesRequested(), "Company Games requested");
        HideOn(screen.OnAuthenticationRequested(), "Authentication requested");
        HideOn(screen.OnLevelScreenRequested(), "Levels screen requested");
        HideOn(screen.OnSettingsRequested(), "Settings screen requested");
    }
};

class LevelsScreenInitializer final : public AScreenInitializer<ILevelsScreen>
{
    void SetUp(ILevelsScreen& screen) override
    {
        HideOn(screen.OnBackRequested(), "Close level panel");
        HideOn(screen.OnSelectLevel(), "Select level");
    }
};

class TestLoseScreenInitializer final : public AScreenInitializer<ILoseScreen>
{
    void SetUp(ILoseScreen& screen) override { HideOn(screen.OnRetryRequested(), "Retry requested"); }
};

/// The in-game screen looks after its own buttons.
class TestMainGameModeScreenInitializer final : public AScreenInitializer<IUiScreen>
{
    // Every screen is an `IUiScreen`, so the cast lets all of them through, and this has to leave
    // them untouched.
    void SetUp(IUiScreen&) override {}
};

class TestSecondGameModeScreenInitializer final : public AScreenInitializer<ISecondGameModeScreen>
{
    void SetUp(ISecondGameModeScreen& screen) override { HideOn(screen.OnBackRequested(), "Next level requested"); }
};

class TestSettingsScreenInitializer final : public AScreenInitializer<ISettingsScreen>
{
    void SetUp(ISettingsScreen& screen) override
    {
        // No line is given for either request, so the screen hides without logging.
        HideOn(screen.OnBackRequested());
        HideOn(screen.OnApplyRequested());
    }
};

class TestShopScreenInitializer final : public AScreenInitializer<IShopScreen>
{
    void SetUp(IShopScreen& screen) override { HideOn(screen.OnBackRequested(), "Next level requested"); }
};

class TestWinScreenInitializer final : public AScreenInitializer<IWinScreen>
{
    static constexpr int Level = 10;
    static constexpr int Currency = 150;
    static constexpr int Reward = 50;

    void SetUp(IWinScreen& screen) override
    {
        // Fixed figures stand in for the result of a level: level 10, a balance of 150 and a
        // reward of 50.
        screen.SetLevel(Level);
        screen.SetCurrentCurrency(Currency);
        screen.SetReward(Reward);
        HideOn(screen.OnNextLevelRequested(), "Next level requested");
    }
};

} // namespace cafe
