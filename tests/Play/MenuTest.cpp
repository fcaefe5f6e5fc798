/*
 * Plays the menu through simulated taps and through services taken from the root scope, then
 * checks the outcome on the screen, in the log and in the saved data. The fixture swaps the levels
 * for nearly empty ones, so that a level loads with little more than its game mode and a component
 * that logs the level number. Tests start the game themselves, because some must first prepare the
 * network, the cloud folder or the start scene. Most actions take several frames, so a test waits
 * for a screen before it asserts anything about it. Saved data outlives a restart within a test,
 * and several tests depend on that.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Services/Network.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Core/AppStates/AppStateLevelLoading.h"
#include "Game/Core/AppStates/AppStateMenu.h"
#include "Game/Core/AppStates/SpareAppStates.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/Installers/RootScope.h"
#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/IMainGameModeScreen.h"
#include "Game/Screens/MenuScreens.h"
#include "Support/PlayTest.h"

namespace cafe
{

namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

// Finds the root scope anew on each call, so it also works after a restart. The result is
// dereferenced at once, so a scene with a RootScope must be running.
template <class T> T& Service()
{
    return Scenes::Find<RootScope>()->Container().Resolve<T>();
}

/// An in-game screen that needs no cafe.
class BareGameScreen final : public ABaseScreen, public virtual IMainGameModeScreen
{
public:
    Stream<> OnBackRequested() const override { return _never; }

private:
    // Nothing raises this event, so the screen can't ask to go back by itself.
    Event<> _never;
};

/// Notes the level number that a level sees while it is built.
class LevelWitness final : public Component
{
    // Reads the number while the level's objects are being created, so the logged line proves that
    // the controller had already changed its level by then. Tests match this text exactly.
    void OnCreate() override { Log::Info("Built as level {}", Service<ILevelController>().CurrentLevel().Value()); }
};

// The scenes that the fixture writes name these classes as strings, so a renamed class must be
// renamed there too.
REGISTER_TYPE(BareGameScreen);
REGISTER_TYPE(LevelWitness);

/// The real menu, over ten empty levels.
class MenuTest : public PlayTest
{
protected:
    MenuTest()
    {
        // Ten is the number that the tests count on: level 10 is the last one in the grid, and
        // asking for level 11 must fail.
        for (int level = 1; level <= 10; ++level)
            WriteAsset(fmt::format("scenes/Normal/Level_{}.json", level),
                       R"({"isLevel": true, "objects": [{"components": {"MainGameMode": {}, "LevelWitness": {}}}]})");
        WriteAsset("scenes/Bare.json",
                   R"({"objects": [{"template": "templates/screens/screen", "components": {"BareGameScreen": {}}}]})");
        // Starts from the existing table and replaces a single entry, so the other screens stay
        // the real ones.
        Json screens = Assets::Document("config/screens");
        screens["MainGameModeScreen"] = "Bare";
        WriteAsset("config/screens.json", screens.Dump());
        // Comes after the writes, so that the game under test begins with these files in place.
        Restart();
    }

    // Gives up after a limit of 3 and answers false, so a screen that never comes fails the test
    // instead of hanging it.
    template <class Screen> bool Reaches()
    {
        return RunUntil([] { return Service<IUiScreenService>().IsShowing<Screen>(); }, 3);
    }

    static int Money() { return Service<IMoneyService>().CurrentMoney().Value(); }
    static float Gain(std::string_view group)
    {
        return Assets::Get<AudioMixerGroup>(fmt::format("config/mixer#{}", group)).Gain();
    }
    // Looks at the first child, not at MenuBackdrop itself, so that object must be there and have
    // at least one child.
    static bool HasBackdrop() { return Scenes::FindObject("MenuBackdrop")->Children().front()->IsActive(); }
};

TEST_F(MenuTest, OpensOnTheHomeScreenWithMusicAndLinksToOtherGames)
{
    Start();
    ASSERT_TRUE(Reaches<IHomeScreen>());
    EXPECT_TRUE(Scenes::FindObject("Music")->Get<AudioSource>().IsPlaying());
    EXPECT_EQ(Engine::Current().TargetFrameRate, 60);

    // The link can't be tapped until OurGamesButton has been pressed, so the command must report
    // an error here.
    EXPECT_NE(ErrorOf("tap FarmLink"), "");
    Do("tap OurGamesButton");
    EXPECT_TRUE(Scenes::FindObject("ButtonSound")->Get<AudioSource>().IsPlaying());
    TapWhenReady("FarmLink");
    // ElementsAre with a single matcher also demands that no other address was opened, so the
    // refused tap left no trace.
    EXPECT_THAT(SimulatedNetwork::Instance().OpenedUrls, ElementsAre(HasSubstr("example.com/farm")));
}

TEST_F(MenuTest, SettingsReachTheMixerAndSurviveARestart)
{
    Start();
    // A single tap on the slider is enough to set it: the gain is expected to be about 0.5 later
    // on.
    for (const char* control : {"SettingsButton", "MusicToggle", "SoundSlider", "PreviousLanguageButton"})
        TapWhenReady(control);
    EXPECT_THAT(Texts(), Contains("Русский"));
    EXPECT_EQ(Gain("Music"), 0);

    // ApplyButton has not been tapped, so the settings must be stored without it.
    QuitAndStart();
    TapWhenReady("SettingsButton");
    ASSERT_TRUE(Reaches<ISettingsScreen>());
    // The second text is an ordinary label, which shows that the language reaches the whole screen
    // and not just the language picker.
    EXPECT_THAT(Texts(), IsSupersetOf({"Русский", "Настройки"}));
    EXPECT_EQ(Gain("Music"), 0);
    EXPECT_NEAR(Gain("Sound"), 0.5f, 0.01f);

    Do("tap MusicToggle");
    EXPECT_EQ(Gain("Music"), 1);
    Do("tap ApplyButton");
    EXPECT_TRUE(Reaches<IHomeScreen>());
}

TEST_F(MenuTest, ATapWhileAScreenFadesInDoesNotKillTheButton)
{
    Start();
    TapWhenReady("SettingsButton");
    // Waits only until the button is visible, not until it can be used, to catch the screen in the
    // middle of its fade.
    ASSERT_TRUE(RunUntil(
        [] { return std::ranges::count(Ui::VisibleControls(), "BackButton", &Ui::VisibleControl::name) > 0; }));
    // Touches the spot directly, because the tap command reports an error for a control that isn't
    // ready.
    Driver::Get().Tap(Scenes::FindObject("BackButton")->Get<Button>().ScreenArea().Center());
    // The early tap must not count as going back, and the second one must still work.
    ASSERT_TRUE(Reaches<ISettingsScreen>());
    Do("tap BackButton");
    EXPECT_TRUE(Reaches<IHomeScreen>());
}

TEST_F(MenuTest, ASwitchIsRefusedWhileOneRunsAndPossibleAfterOneFailed)
{
    Start();
    ASSERT_TRUE(Reaches<IHomeScreen>());
    auto& screens = Service<IUiScreenService>();
    // A setup that throws serves two purposes: it makes a switch fail, and it would reveal a
    // refused switch that ran its setup after all.
    const auto fail = [](IUiScreen&) { throw std::runtime_error("spilt"); };
    EXPECT_THAT([&] { Await(screens.ShowScreen<IShopScreen>(fail)); }, FailsWith("spilt"));
    // A failed switch must leave the old screen up and give input back, or the player would be
    // stuck.
    EXPECT_TRUE(screens.IsShowing<IHomeScreen>());
    EXPECT_FALSE(Ui::IsInputBlocked());

    // Not awaited, so that the next request arrives while this switch is still under way. That
    // request answers false without throwing, so its setup was not called.
    auto running = screens.ShowScreen<IShopScreen>();
    EXPECT_FALSE(Await(screens.ShowScreen<ILoseScreen>(fail)));
    EXPECT_TRUE(Await(std::move(running)).As<IShopScreen>());

    int setups = 0;
    // The shop is already showing, so there is nothing to switch to and the answer is false, yet
    // the setup still runs once.
    EXPECT_FALSE(Await(screens.ShowScreen<IShopScreen>([&setups](IUiScreen&) { ++setups; })));
    EXPECT_EQ(setups, 1);
}

TEST_F(MenuTest, EachLevelLoadNeedsItsOwnSetupAndEveryRequestIsLogged)
{
    Start();
    ASSERT_TRUE(Reaches<IHomeScreen>());
    auto& states = Service<IAppStateService>();
    // Passes a fresh setup with each request, since a setup serves one load only.
    const auto load = [&states](int level) {
        return states.GoToStateAsync<AppStateLevelLoading>(
            [level](AppStateLevelLoading& state) { state.SetLevelManually("Normal", level, true, true); });
    };
    const auto count = [this](const std::string& line) { return std::ranges::count(Lines(), line); };

    for (const int level : {2, 3})
    {
        Await(load(level));
        EXPECT_TRUE(Reaches<IMainGameModeScreen>());
        EXPECT_EQ(Service<ILevelController>().CurrentLevel().Value(), level);
        Await(states.GoToStateAsync<AppStateMenu>());
        ASSERT_TRUE(Reaches<IHomeScreen>());
    }
    EXPECT_EQ(count("Next state wasn't specified"), 1);
    // Two loads with a setup came before this one. It must fail all the same, which shows that no
    // earlier choice of level is reused.
    EXPECT_THAT([&] { Await(states.GoToStateAsync<AppStateLevelLoading>()); },
                FailsWith("Loading mode wasn't specified"));

    // Left running on purpose, so that the request for the menu collides with it.
    auto running = load(4);
    // Counted after the load has begun, so the refused request alone can add a line.
    const auto before = count("App state -> AppStateMenu");
    // The odd spelling belongs to the expected message and has to match it.
    EXPECT_THAT([&] { Await(states.GoToStateAsync<AppStateMenu>()); }, FailsWith("in tranzition"));
    EXPECT_EQ(count("App state -> AppStateMenu"), before + 1);
    // The refusal must not disturb the first load, which still ends in level 4.
    Await(std::move(running));
    EXPECT_EQ(Service<ILevelController>().CurrentLevel().Value(), 4);
}

TEST_F(MenuTest, TheGridShowsSavedProgressAndOnlyOpenLevelsLoad)
{
    Start();
    auto& saves = Service<ISaveService>();
    // Level 1 is done, level 2 is open but unfinished, and the others have no record and so count
    // as closed.
    saves.Save(LevelSaveData{.IsOpen = true, .IsCompleted = true}, LevelSaveData::KeyFor(1));
    saves.Save(LevelSaveData{.IsOpen = true}, LevelSaveData::KeyFor(2));
    // One unlock of four is bought, which is 0.25. The money is twice the price, but that half
    // counts as 1 at most. The mean of 0.25 and 1 is 0.625, shown as 62%.
    Preferences::Get().SetString("Hall2", R"({"UnlockDatas":[{"_unlockState":true},{},{}]})");
    Preferences::Get().SetString("Farm2", R"({"UnlockDatas":[{}]})");
    Service<IMoneyService>().AddMoneyAndForcaSave(
        2 * Assets::Get<UpgradePriceConfig>("config/prices#upgrades").NextLevelPriceAt(2));

    TapWhenReady("PlayButton");
    // Level 3 is closed, so this tap must change nothing, and the grid's texts must still be there
    // afterwards.
    TapWhenReady("Level3");
    EXPECT_THAT(Texts(), IsSupersetOf({"Completed", "62%", "Closed", "Level 10"}));
    // Kept to prove later that the menu returns to this same screen object instead of building
    // another.
    const Ref<IHomeScreen> home = Scenes::Find<IHomeScreen>();

    Do("tap Level2");
    ASSERT_TRUE(Reaches<IMainGameModeScreen>());
    EXPECT_THAT(Lines(), IsSupersetOf({"Built as level 2", "App state -> AppStateInGame"}));
    EXPECT_FALSE(HasBackdrop());

    Await(Service<IAppStateService>().GoToStateAsync<AppStateMenu>());
    // The level has to be gone before the backdrop is checked, because the backdrop is hidden
    // while a level is loaded.
    ASSERT_TRUE(RunUntil([] { return !Scenes::Find<ILevelContext>(); }, 1));
    EXPECT_TRUE(HasBackdrop());
    ASSERT_TRUE(Reaches<IHomeScreen>());
    EXPECT_EQ(Service<IUiScreenService>().CurrentScreen().As<IHomeScreen>(), home);
    TapWhenReady("PlayButton");
    EXPECT_TRUE(Reaches<ILevelsScreen>());
}

TEST_F(MenuTest, ThereIsNoLevelAfterTheLastAndAskingForOneChangesNothing)
{
    Start();
    auto& levels = Service<ILevelController>();
    Await(levels.LoadLevel("Normal", 9));
    Await(levels.LoadNextLevel());
    EXPECT_THAT(Lines(), IsSupersetOf({"Built as level 10", "Game entered"}));
    // Level 10 has replaced level 9 and was not loaded beside it.
    EXPECT_EQ(Scenes::FindAll<ILevelContext>().size(), 1u);
    EXPECT_TRUE(levels.IsLastLevelOnRoadmap().Value());

    EXPECT_THAT([&] { Await(levels.LoadNextLevel()); }, FailsWith("no level 11 on roadmap Normal"));
    EXPECT_THAT([&] { Await(levels.LoadLevel("Hard", 1)); }, FailsWith("no level 1 on roadmap Hard"));
    // Gives a change that was wrongly begun some frames in which to show itself.
    RunFrames(2);
    EXPECT_EQ(levels.CurrentLevel().Value(), 10);
    EXPECT_TRUE(levels.CurrentLevelContext());
}

TEST_F(MenuTest, TheLastCoinSurvivesAQuitAndTheLossOfThePreferenceStore)
{
    Start();
    // Plain AddMoney doesn't ask for a save, so the coins depend on what happens on quitting.
    Service<IMoneyService>().AddMoney(25);
    Engine::Current().Quit();
    // Recent writes of a database in this mode can still sit in the -wal file, so all three files
    // go together. Removing one that doesn't exist is no error.
    for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"})
        std::filesystem::remove(Files::DataFolder() / file);
    Restart();
    // Proves that the store is really empty, so the 25 coins can only come back from somewhere
    // else.
    ASSERT_FALSE(Preferences::Get().HasKey("Money"));
    Start();
    EXPECT_EQ(Money(), 25);
}

TEST_F(MenuTest, ANewDeviceReceivesTheProgressAfterSigningIn)
{
    // Stands for the account's storage and outlives both devices, because it is separate from the
    // data folder.
    const TempFolder cloud;
    // The services must be provided before each Start. The money is read before the settings are
    // opened, so the caller can compare the purse before and after the progress arrives.
    const auto startSignedIn = [&] {
        Engine::Provide<GameServices>(std::make_unique<GameServices>(cloud.Path()));
        Start();
        const int before = Money();
        TapWhenReady("SettingsButton");
        return before;
    };
    startSignedIn();
    Service<IMoneyService>().AddMoney(40);
    // Losing focus is all that happens before the data is deleted, so the progress must have
    // reached the cloud by then.
    Do("focus off");

    std::filesystem::remove_all(Files::DataFolder());
    Restart();
    EXPECT_EQ(startSignedIn(), 0);
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(Preferences::Get().GetString("Auth"), "Authenticated");
}

TEST_F(MenuTest, AFailedSignInLetsThePlayerCarryOn)
{
    const TempFolder cloud;
    Engine::Provide<GameServices>(std::make_unique<GameServices>(cloud.Path()));
    // Set before Start, so that the first attempt to sign in already fails.
    SimulatedNetwork::Instance().Reachable = false;
    Start();
    TapWhenReady("PlayButton");
    EXPECT_TRUE(Reaches<ILevelsScreen>());
    EXPECT_FALSE(Preferences::Get().HasKey("Auth"));
}

TEST_F(MenuTest, ThePopupStatePagesThroughItsTutorialAndMovesOn)
{
    Start();
    ASSERT_TRUE(Reaches<IHomeScreen>());
    Await(Service<IPopupLoader>().InitializeAsync());
    Await(Service<ITutorialLoader>().Initialize());
    auto& states = Service<IAppStateService>();
    // The test registers both states itself before it asks for either of them.
    states.RegisterState(Share<AppStatePopup>());
    states.RegisterState(Share<AppStateWin>());
    Await(states.GoToStateAsync<AppStatePopup>(
        [](AppStatePopup& state) { state.SetTutorialPopup("FirstLevel").SetNextState<AppStateWin>(); }));

    // The list gives the order of the pages. The tap on the fourth page closes the tutorial and
    // leads to the state named in the setup.
    for (const char* page : {"popup_pick", "popup_cook", "popup_serve", "popup_grow"})
    {
        EXPECT_THAT(Texts(), Contains(Translate(page)));
        Do("tap NextButton");
    }
    ASSERT_TRUE(Reaches<IWinScreen>());
    EXPECT_TRUE(Service<ICommonDataService>().TutorialShown().Value());

    Do("tap NextLevelButton");
    EXPECT_TRUE(Reaches<IMainGameModeScreen>());
    EXPECT_THAT(Lines(), Contains("Built as level 2"));
}

TEST_F(MenuTest, EveryScreenOpensByItselfWithAllItsTextsWholeInBothLanguages)
{
    const struct
    {
        // An empty control means that only the texts of the scene are checked.
        std::string scene, control, line;
    } cases[] = {
        {"Screens/HomeScreen", "PlayButton", "Levels screen requested"},
        {"Screens/LevelsScreen", "Level1", "Select level"},
        {"Screens/AuthenticationScreen", "AuthButton", "Try Authentication"},
        {"Screens/WinScreen", "NextLevelButton", "Next level requested"},
        {"Screens/LoseScreen", "RetryButton", "Retry requested"},
        {"Screens/ShopScreen", "BackButton", "Next level requested"},
        {"Screens/SecondGameModeScreen", "BackToMenuButton", "Next level requested"},
        {"Screens/SettingsScreen", "", ""},
        {"Screens/LoadingScreen", "", ""},
        {"Popups/TutorialPopup", "", ""},
    };
    for (const auto& [scene, control, line] : cases)
    {
        SCOPED_TRACE(scene);
        QuitAndStart(scene);
        RunFor(0.6f);
        for (const char* language : {"ru", "en"})
        {
            Localisation::Get().SetLanguage(language);
            RunFrames(1);
            // Without this check a screen with no labels would pass, as the loop below would have
            // nothing to look at.
            EXPECT_FALSE(Ui::VisibleLabels().empty());
            for (Label* label : Ui::VisibleLabels())
                EXPECT_TRUE(label->Fits() && label->Text() != label->Term()) << label->Text();
        }
        if (control.empty())
            continue;
        // Compares counts instead of looking for the line, so that a line from earlier can't pass
        // for this one, and one tap that logs twice fails.
        const auto before = std::ranges::count(Lines(), line);
        Do("tap " + control);
        RunFor(0.3f);
        EXPECT_EQ(std::ranges::count(Lines(), line), before + 1);
        // Once tapped, the screen must offer no controls, so a second tap can't repeat the
        // request.
        EXPECT_THAT(Controls(), testing::IsEmpty());
    }
}

TEST_F(MenuTest, AGameSceneByItselfLendsItsServicesToTheScreenThatItShows)
{
    Start("TestGame");
    RunFor(0.5f);
    ASSERT_TRUE(Scenes::Find<BareGameScreen>());
    const SceneObject& screen = Scenes::Find<BareGameScreen>()->Object();
    // With a parent scope the screen takes its services from the game, so its StandAlone part must
    // stay off.
    EXPECT_TRUE(screen.Get<Scope>().HasParent());
    EXPECT_FALSE(screen.FindBelow("StandAlone")->IsActive());
    EXPECT_TRUE(screen.FindBelow("Panel")->IsActive());
}

TEST_F(MenuTest, ShowingAPanelThatIsHidingCompletesTheHideFirst)
{
    Start("Screens/LoseScreen");
    RunFor(0.5f);
    auto& panel = *Scenes::Find<AnimatedUIPanel>();
    std::vector<std::string> events;
    panel.OnHideEnd().Subscribe(*this, [&events] { events.emplace_back("hidden"); });
    panel.OnShowStart().Subscribe(*this, [&events] { events.emplace_back("showing"); });
    panel.OnShowEnd().Subscribe(*this, [&events] { events.emplace_back("shown"); });

    // Slows time so far that the hide can't end by itself within the two frames below.
    Time::SetScale(0.001f);
    const Task<> hiding = panel.Hide(false);
    RunFrames(2);
    Await(panel.Show(false));
    // Whoever awaits the hide must be released, not left waiting because a show cut in.
    EXPECT_TRUE(hiding.IsFinished());
    EXPECT_THAT(events, ElementsAre("hidden", "showing", "shown"));
    EXPECT_THAT(Controls(), ElementsAre("RetryButton"));
}

} // namespace

} // namespace cafe
