/*
 * Adds the steps of a shopping trip to the test level: walk to a desk, tap through its screen,
 * close it, or quit and return to the same save. Each step waits for its screen before the next.
 */
#pragma once

#include "Engine/Storage/Preferences.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Support/MakersTest.h"

namespace cafe
{

/// The test level, for a player who goes from desk to desk and spends money.
class ShoppingTest : public MakersTest
{
protected:
    static constexpr int Fortune = 100000;

    void Visit(std::string_view desk, std::string_view screen)
    {
        Do(fmt::format("walk {}/Pad", desk));
        ASSERT_TRUE(WaitForScreen(screen));
        RunFor(0.6f);
    }

    void CloseScreen()
    {
        // The braces choose the list overload below, which also pauses after the tap.
        Tap({"CloseButton"});
        ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
        RunFrames(2);
    }

    /// At a player's pace.
    void Tap(std::initializer_list<std::string_view> controls)
    {
        for (const std::string_view control : controls)
        {
            TapWhenReady(control);
            RunFor(0.6f);
        }
    }

    void ComeBackLater(int level = 1)
    {
        // The data folder stays, so the level opens with what the earlier run saved.
        QuitAndStart();
        EnterLevelFromHome(level);
    }

    static MainHeroView& Hero() { return Running::Get<IMainHero>().GetMainHeroView(); }
    static TrayForProducts& HeroTray() { return *Hero().TrayView->_tray; }
    static std::string Saved(std::string_view key) { return Preferences::Get().GetString(key); }
};

} // namespace cafe
