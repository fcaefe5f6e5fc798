#pragma once

#include "Driver/Running.h"
#include "Support/PlayTest.h"

namespace cafe
{

/// The whole game, inside a level that was entered through the menu as a player enters it.
class LevelTest : public PlayTest
{
protected:
    /// Starts the game and enters a level. With a template's path, that template stands in for the level's scene.
    void EnterLevel(int level = 1, std::string_view layout = "templates/test_level");
    /// From the home screen to the main screen of a level.
    void EnterLevelFromHome(int level = 1);
    void LeaveForMenu();

    /// The player is one who has been through every tutorial, unless a test clears this before `EnterLevel`.
    bool SkipsTutorials = true;
    /// Reads and dismisses tutorial messages until none is open.
    void DismissMessages();

    /// Writes a record as an earlier run would have. Call it before the game starts.
    void Store(std::string_view key, std::string_view text);
    void StoreMoney(int money);
    void StoreTutorialsAsSeen();

    bool WaitForScreen(std::string_view screen, float seconds = 10);
    int Money() { return static_cast<int>(State("money").AsInteger()); }
    Vec3 HeroPosition();
    std::vector<std::string> Tray();
};

} // namespace cafe
