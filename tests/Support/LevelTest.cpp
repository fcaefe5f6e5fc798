/*
 * Brings the game into a level and out again by tapping its controls, as a player would. Records
 * and replacement scenes are written first, then the game starts, then the taps follow. Each wait
 * runs frames until a condition holds or its time is over.
 */
#include "Support/LevelTest.h"

#include "Engine/Storage/Preferences.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/SaveManager/SaveConfiguration.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/Tutorial/TutorialBrain.h"

namespace cafe
{

void LevelTest::EnterLevel(int level, std::string_view layout)
{
    // Entering level 3 replaces the scenes of levels 1, 2 and 3. An empty layout ends the loop at
    // once, and no scene is replaced.
    for (int number = 1; number <= level && !layout.empty(); ++number)
    {
        WriteAsset(fmt::format("scenes/Normal/Level_{}.json", number),
                   fmt::format(R"({{"isLevel": true, "objects": [{{"template": "{}"}}]}})", layout));
    }
    // Just the level to be entered is stored as open; level 1 gets no record.
    if (level > 1)
        Store(fmt::format("LevelSaveData{}", level), R"({"IsOpen": true})");
    if (SkipsTutorials)
        StoreTutorialsAsSeen();
    Start();
    EnterLevelFromHome(level);
}

void LevelTest::EnterLevelFromHome(int level)
{
    TapWhenReady("PlayButton");
    TapWhenReady(fmt::format("Level{}", level));
    if (!WaitForScreen("MainGameModeScreen"))
        throw std::runtime_error("The level did not open");
}

void LevelTest::LeaveForMenu()
{
    TapWhenReady("BackToMenuButton");
    EXPECT_TRUE(WaitForScreen("HomeScreen"));
}

void LevelTest::DismissMessages()
{
    // The state is read again after each tap, so a message that follows another is dismissed too.
    while (Scenes::FindObject("Tutorial")->Get<TutorialBrain>().IsMessageOpen())
        TapWhenReady("TutorialButton");
}

void LevelTest::StoreTutorialsAsSeen()
{
    for (const int level : {1, 2, 3})
        Store(TutorData::KeyFor(level), R"({"IsCompleted": true})");
    Store(SituationTutor::Key, R"({"IsPigCompleted": true, "IsHaterCompleted": true, "IsFarmCompleted": true})");
}

void LevelTest::Store(std::string_view key, std::string_view text)
{
    Preferences::Get().SetString(key, std::string(text));
}

void LevelTest::StoreMoney(int money)
{
    Store(Assets::Get<SaveConfiguration>("config/save#keys").MoneySavefile,
          fmt::format(R"({{"CurrentMoney": {}}})", money));
}

bool LevelTest::WaitForScreen(std::string_view screen, float seconds)
{
    const auto isShown = [screen] {
        const auto& screens = Running::Get<IUiScreenService>();
        // A screen does not count while a switch is under way, and the null check must precede the
        // dereference.
        return !screens.IsSwitching() && screens.CurrentScreen() &&
               OwnerOf(*screens.CurrentScreen()).ClassName() == screen;
    };
    return RunUntil(isShown, seconds);
}

Vec3 LevelTest::HeroPosition()
{
    return Running::Get<IMainHero>().GetMainHeroView().Object().Position();
}

std::vector<std::string> LevelTest::Tray()
{
    return Strings(State("hero").At("tray"));
}

} // namespace cafe
