/*
 * Tours the screens in English and Russian and checks at six window sizes that texts fit and
 * controls can be touched. A test brings the game to a starting state and hands Tour its stops; at
 * each one Tour runs the commands, waits for the landmark and has InspectAtEverySize resize the
 * window and run both checks. Stops build on one another, as each way begins where the last one
 * ended. Failed checks are reported and the tour goes on, but a landmark that never shows ends the
 * test.
 */
#include "Driver/SavedGames.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/RewardSystem/RewardController.h"
#include "Game/Core/RewardSystem/RewardSpotSearch.h"
#include "Game/Envir_ambient/ButtonSound.h"
#include "Game/SDK/InterstitialAdsController.h"
#include "Support/LevelTest.h"

namespace cafe
{
namespace
{

/// A small phone, the default window, a tall phone, a tablet both ways and a wide window.
constexpr glm::ivec2 ScreenSizes[] = {{360, 640}, {540, 960}, {540, 1200}, {768, 1024}, {1024, 768}, {1280, 720}};
/// These two are in canvas units.
constexpr float SmallestTarget = 120;
constexpr float EdgeMargin = 16;
// Slack for inexact layout: half a pixel when areas are compared, half a canvas unit when a
// control's size is.
constexpr float Rounding = 0.5f;

/// Something to look at: the commands that lead to it from the stop before, and a control that shows it was reached.
struct Stop
{
    std::string_view name;
    // Empty when the test already stands at the stop.
    std::vector<std::string_view> way;
    // Empty for a screen without a control to wait for; the stop then counts as reached at once.
    std::string_view landmark;
};

// The outer area is widened by Rounding: on a screen 540 wide a right edge at 540.4 passes and one
// at 540.6 does not.
bool Holds(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::lessThanEqual(outer.min - Rounding, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + Rounding));
}

bool Overlap(const Rect& one, const Rect& other)
{
    // The size of the common area, negative where there is a gap. It must exceed Rounding both
    // ways, so neighbours at 0 to 100 and 100 to 200 merely touch.
    return glm::all(glm::greaterThan(glm::min(one.max, other.max) - glm::max(one.min, other.min), Vec2(Rounding)));
}

Rect WholeScreen()
{
    // Read on each call, because the size changes during an inspection.
    return {Vec2(0), Vec2(Engine::Current().ScreenSize.Value())};
}

/// What a list holds may lie beyond the screen, to be scrolled to.
bool Scrolls(const Component& part)
{
    return part.Object().FindInParents<ScrollView>() != nullptr;
}

void CheckTexts()
{
    for (Label* label : Ui::VisibleLabels())
    {
        EXPECT_TRUE(label->Fits()) << label->Text();
        // The props' terms are their Russian names.
        if (Localisation::Get().Language() == "en")
            EXPECT_NE(label->Text(), label->Term());
        // Labels on a canvas that is not on the screen, and those in a list, may lie outside it.
        if (label->Object().FindInParents<Canvas>()->IsOnScreen() && !Scrolls(*label))
            EXPECT_TRUE(Holds(WholeScreen(), label->ScreenArea())) << label->Text() << " is off the screen";
    }
}

void CheckControls()
{
    // The controls already checked, so that each pair is compared once. Covered, full-screen and
    // scrolled ones never get in.
    std::vector<const Control*> earlier;
    for (const Ui::VisibleControl& visible : Ui::VisibleControls())
    {
        const Control& control = *visible.control;
        const Rect area = control.ScreenArea();
        // A control as large as the screen lies under the others and would overlap them all.
        const bool isBackdrop = Holds(area, WholeScreen());
        if (visible.covered || isBackdrop)
            continue;

        SCOPED_TRACE(visible.name);
        // Pixels per canvas unit. At a factor of 0.5 a button 60 pixels high measures 120 units
        // and is just large enough.
        const float unit = control.Object().FindInParents<Canvas>()->ScaleFactor();
        EXPECT_GE(std::min(area.Size().x, area.Size().y) / unit, SmallestTarget - Rounding);
        if (dynamic_cast<const Button*>(&control))
            EXPECT_TRUE(control.Object().Find<BtnInvoker>()) << "makes no sound";
        // Size and sound are checked in lists too; position and overlap are not, since they change
        // with scrolling.
        if (Scrolls(control))
            continue;

        // The area is grown by the margin on all sides and must still fit on the screen.
        EXPECT_TRUE(Holds(WholeScreen(), {area.min - EdgeMargin * unit, area.max + EdgeMargin * unit}))
            << "is at or over the screen's edge";
        for (const Control* other : earlier)
            EXPECT_FALSE(Overlap(area, other->ScreenArea())) << "overlaps " << other->Object().Name;
        earlier.push_back(&control);
    }
}

/// Many texts are put together as their screen opens, so each language is toured from the start.
class EveryScreen : public LevelTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        // Set before the tests call Start, so that texts put together during the start are already
        // in this language.
        Localisation::Get().SetLanguage(GetParam());
    }

    void Tour(const std::vector<Stop>& stops)
    {
        for (const auto& [name, way, landmark] : stops)
        {
            SCOPED_TRACE(name);
            for (const std::string_view command : way)
            {
                Do(command);
                RunFor(1.1f);
            }
            // A covered landmark does not count, so a stop is not reached while something still
            // lies over it.
            const auto isReached = [wanted = landmark] {
                return wanted.empty() || std::ranges::any_of(Ui::VisibleControls(), [wanted](const auto& control) {
                           return control.name == wanted && !control.covered;
                       });
            };
            // Throws instead of reporting, since the following commands would start from the wrong
            // screen.
            if (!RunUntil(isReached, 5))
                throw std::runtime_error(fmt::format("The tour did not reach \"{}\"", name));
            RunFor(1);
            InspectAtEverySize();
        }
    }

    void InspectAtEverySize()
    {
        auto& screenSize = Engine::Current().ScreenSize;
        // Put back after the inspection, so that the next stop's commands run at the size the test
        // began with.
        const glm::ivec2 usualSize = screenSize.Value();
        for (const glm::ivec2& size : ScreenSizes)
        {
            SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
            screenSize.Set(size);
            // One frame lets the layout follow the new size before it is measured.
            RunFrames(1);
            CheckTexts();
            CheckControls();
        }
        screenSize.Set(usualSize);
        RunFrames(1);
    }

    static void OfferReward(std::string_view name)
    {
        auto& rewards = Running::Get<IRewardController>();
        SceneObject& hero = Running::Get<IMainHero>().GetMainHeroView().Object();
        // Rewards are drawn at random, so it draws until the wanted one comes up and gives up
        // after 200 tries. The reward is then placed at HeroPoint.
        for (int draws = 0; draws < 200; ++draws)
        {
            if (const auto point = rewards.GetRandomReward(); point && point->GetView().Object().Name == name)
            {
                rewards.SetRewardState(true);
                point->SetRewartToScene(Scenes::FindObject("HeroPoint")->Position(), hero);
                return;
            }
        }
        FAIL() << name << " is never offered";
    }
};

TEST_P(EveryScreen, OfANewPlayerFitsAndCanBeTouched)
{
    // Without a stored age the game asks for it first, which is the tour's first stop.
    StoredAge.reset();
    ClosesInterstitials = false;
    Start();
    Tour({
        {"age", {}, "ApplyAgeButton"},
        {"home", {"age 30"}, "PlayButton"},
        {"our games", {"tap OurGamesButton"}, "FarmLink"},
        {"settings", {"tap SettingsButton"}, "ApplyButton"},
        {"levels", {"tap BackButton", "tap PlayButton"}, "Level1"},
        {"tutorial", {"tap Level1", "wait 2"}, "TutorialButton"},
    });
}

TEST_P(EveryScreen, OfACafeFitsAndCanBeTouched)
{
    // With one coin left on the gate and plenty of money, walking there leads to the question
    // about the next level. The money also pays for the hat bought on the way.
    SavedGame{.level = 4, .unlockSteps = SavedGame::AllSteps, .money = 98765, .gateCost = 1}.Write();
    Assets::Get<RewardedPointSearchConfig>("config/rewards#search").SearchFrenq = 1e6f;
    Start();
    EnterLevelFromHome(4);
    // This long tour could otherwise run into the advert that
    // OfThePeriodicAdvertFitsAndCanBeTouched waits 90 s for.
    InterstitialAdsController::OnStopTimer.Raise();
    Tour({
        {"main screen", {}, "OpenSettingsButton"},
        {"settings panel", {"tap OpenSettingsButton"}, "ApplyButton"},
        {"kitchen styles", {"tap CloseSettingsButton", "tap OpenStyleButton"}, "KitchenTab"},
        {"hall styles", {"tap HallTab"}, "KitchenTab"},
        {"name", {"tap CloseStyleButton", "tap OpenRenameButton"}, "ConfirmNameButton"},
        {"team", {"tap CloseRenameButton", "walk HeroDesk/Pad"}, "BuyHelper"},
        {"machines", {"tap CloseButton", "walk PropsDesk/Pad"}, "MachinesTab"},
        {"plants", {"tap PlantsTab"}, "MachinesTab"},
        {"animals", {"tap AnimalsTab"}, "MachinesTab"},
        {"van", {"tap DeliveryTab"}, "MachinesTab"},
        {"hats", {"tap CloseButton", "walk Wardrobe/Pad"}, "Wear_cap"},
        {"a hat bought", {"tap Buy_chef_hat", "tap Wear_chef_hat"}, "TakeOff_chef_hat"},
        {"transport", {"tap TransportTab"}, "Buy_skate_classic"},
        {"pets", {"tap PetsTab"}, "Buy_kitten"},
        {"delivery", {"tap CloseButton", "walk Delivery/Collect"}, "OrderButton"},
        {"next level", {"tap CloseButton", "walk Gate"}, "DenyButton"},
    });
    // Refusing keeps the game in this level, where the reward offers are toured next.
    Do("tap DenyButton");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    OfferReward("MoneyReward");
    Tour({
        {"offer", {"walk MoneyReward"}, "AllowButton"},
        {"rewarded advert", {"tap AllowButton"}, "GetRewardButton"},
    });
    Do("tap SkipRewardButton");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    // Leads the hero away from HeroPoint, where the next offer is placed, so that he walks into it
    // anew.
    Do("walk Register/Cashier");
    OfferReward("GuardReward");
    Tour({
        {"guard offer", {"walk GuardReward"}, "AllowButton"},
        {"no advert", {"network off", "tap AllowButton"}, "ErrorButton"},
    });
}

TEST_P(EveryScreen, OfThePeriodicAdvertFitsAndCanBeTouched)
{
    // The advert has to stay open to be inspected.
    ClosesInterstitials = false;
    EnterLevel();
    Tour({{"advert", {"wait 90"}, "CloseAdvertButton"}});
}

TEST_P(EveryScreen, OffTheUsualPathFitsAndCanBeTouched)
{
    const std::pair<std::string_view, std::string_view> scenes[] = {
        {"Screens/AuthenticationScreen", "AuthButton"},
        {"Screens/WinScreen", "NextLevelButton"},
        {"Screens/LoseScreen", "RetryButton"},
        {"Screens/ShopScreen", "BackButton"},
        {"Screens/SecondGameModeScreen", "BackToMenuButton"},
        {"Screens/LoadingScreen", ""},
        {"Popups/TutorialPopup", ""},
    };
    for (const auto& [scene, landmark] : scenes)
    {
        QuitAndStart(scene);
        // SetUp chose the language for the first game only, so it is set again after each restart.
        Localisation::Get().SetLanguage(GetParam());
        Tour({{scene, {}, landmark}});
        // The checks pass on a screen without any text, and an empty landmark is met at once. This
        // makes sure that something is shown.
        EXPECT_THAT(Texts(), testing::Not(testing::IsEmpty())) << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::Values("en", "ru"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace cafe
