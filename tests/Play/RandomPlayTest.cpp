// No sequence of touches causes a fault or leaves the player stuck. The long form is 200 runs of five minutes:
//
//     CAFE_LONG_TESTS=1 build/release/bin/cafe-tests --gtest_filter='*RandomPlay*'
//
// A run depends on its number alone, so a filter that ends in "/17" repeats the one that failed, and
// GTEST_TOTAL_SHARDS with GTEST_SHARD_INDEX spreads them over processes.

#include "Support/SoakTest.h"

#include "Engine/Ui/EventSystem.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/JoystickInput/IJoystick.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Screens/IMainGameModeScreen.h"
#include "Game/Screens/MenuScreens.h"
#include "Game/UI/Panels/ABaseUIPanel.h"

#include <numeric>

namespace cafe
{
namespace
{

constexpr int Levels = 10;
constexpr int TutorialLevels = 3;
constexpr std::string_view BetweenScreens = "no screen comes up";

/// Empty while the game is in a state that makes sense.
std::string_view Nonsense()
{
    const auto& screens = Running::Get<IUiScreenService>();
    const auto* joystick = Running::Find<IJoystick>();
    const bool isOnMainScreen = screens.IsShowing<IMainGameModeScreen>();
    if (!screens.IsShowing<IUiScreen>() || screens.IsShowing<ILoadingScreen>())
        return BetweenScreens;
    if (Running::Get<IMoneyService>().CurrentMoney().Value() < 0)
        return "the player is in debt";
    if (Time::Scale() != 1 && !isOnMainScreen)
        return "time stands still with no message to dismiss";
    if (!joystick)
        return isOnMainScreen ? "the main screen has no level" : "";
    if (std::abs(Running::Get<IMainHero>().GetMainHeroView().Object().Position().y) > 1)
        return "the hero has left the floor";
    if (!isOnMainScreen)
        return joystick->IsActive() ? "the hero can walk behind a screen" : "";
    const bool isHeldUp =
        Time::Scale() != 1 || std::ranges::any_of(Scenes::FindAll<ABaseUIPanel>(), &Component::IsRunning);
    if (isHeldUp == joystick->IsActive())
        return isHeldUp ? "the hero can walk behind a panel or a message" : "the joystick is locked for no reason";
    return "";
}

/// Fails the test when the same nonsense lasts for longer than a switch of screens or a fade can.
class Watchman final : public Owner
{
public:
    Watchman()
    {
        Driver::Get().OnFrameEnd.Subscribe(*this, [this] {
            if (Time::Frame() % FramesBetweenLooks == 0)
                Look();
        });
    }

private:
    static constexpr int FramesBetweenLooks = 15;
    static constexpr int LooksForASwitch = 20;
    static constexpr int LooksForAFade = 4;

    void Look()
    {
        const std::string_view nonsense = Nonsense();
        _looks = std::exchange(_last, nonsense) == nonsense ? _looks + 1 : 0;
        if (!nonsense.empty() && _looks == (nonsense == BetweenScreens ? LooksForASwitch : LooksForAFade))
            ADD_FAILURE() << "In frame " << Time::Frame() << ", " << nonsense << ": " << Driver::Get().State().Dump();
    }

    std::string_view _last;
    int _looks = 0;
};

class RandomPlayTest : public SoakTest, public testing::WithParamInterface<int>
{
protected:
    /// The runs go round the levels, and each round has its own stage of progress.
    static SavedGame SaveOf(int run)
    {
        constexpr std::array Stages{0, SavedGame::AllSteps, 2, 5, SavedGame::AllSteps, 9};
        constexpr std::array Purses{0, 40, 700, 5000, 100000};
        RandomSource dice(run);
        SavedGame save{.level = run % Levels + 1, .unlockSteps = Stages[run / Levels % Stages.size()]};
        save.upgraded = save.level > 1 && dice.Int(0, 3) == 0;
        // A tutorial starts with its level; the one-off messages can come on any.
        save.tutorialsSeen = save.level <= TutorialLevels ? save.unlockSteps > 0 : dice.Int(0, 2) == 0;
        save.money = save.level == 1 && !save.tutorialsSeen ? 0 : Purses[dice.Int(0, std::ssize(Purses))];
        // The monkey never stands still for as long as a whole gate takes to pay.
        if (save.unlockSteps == SavedGame::AllSteps)
            save.gateCost = dice.Int(1, 60);
        return save;
    }

    /// Answers the monkey's report.
    Json PlayAtRandom(const SavedGame& save, int seconds)
    {
        Restart(GetParam() + 1);
        save.Write();
        Start();
        GoToLevel(save.level);
        const auto watchman = Own<Watchman>();
        return Do(fmt::format("monkey {}", seconds));
    }
};

TEST_P(RandomPlayTest, LeavesTheLevelWinnable)
{
    const SavedGame save = SaveOf(GetParam());
    const int seconds = ShortOrLong(90, 300);
    const Json reach = PlayAtRandom(save, seconds);

    const auto level = Running::LevelScope() ? State("level").AsInteger() : save.level;
    const Json finish = Do(fmt::format("autoplay {} 3600", level));
    fmt::print("Level {}, then level {} won in {} s: {}\n", save.level, level, finish.At("seconds").Dump(),
               reach.Dump());

    EXPECT_GT(reach.At("secondsInLevels").AsInteger(), seconds / 2);
    EXPECT_THAT(Strings(reach.At("zones")), testing::Not(testing::IsEmpty()));
}

using TwoFingersTest = LevelTest;

TEST_F(TwoFingersTest, TheJoystickStaysLockedUntilTheLastOfTwoPanelsCloses)
{
    EnterLevel();
    int finger = 0;
    for (const Ui::VisibleControl& control : Ui::VisibleControls())
    {
        if (control.name == "OpenSettingsButton" || control.name == "OpenStyleButton")
            Input::Get().Feed({finger++, TouchPhase::Down, control.center});
    }
    RunFrames(1);
    for (Touch touch : Input::Get().Touches())
        Input::Get().Feed({touch.finger, TouchPhase::Up, touch.position});
    RunFor(1);

    Do("tap CloseSettingsButton");
    RunFor(1);
    EXPECT_FALSE(State("joystickActive").AsBool());
    Do("tap CloseStyleButton");
    EXPECT_TRUE(State("joystickActive").AsBool());
}

std::vector<int> Runs()
{
    std::vector<int> all(200);
    std::iota(all.begin(), all.end(), 0);
    return SoakTest::ShortOrLong({0, 11, 13}, all);
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlayTest, testing::ValuesIn(Runs()), testing::PrintToStringParamName());

} // namespace
} // namespace cafe
