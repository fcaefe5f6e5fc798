/*
 * Plays a real level through scripted touches and raised events and checks how the hero, stick,
 * camera, pointer and screens respond. A typical test enters the level, sends commands or raises
 * an event, lets frames pass and then reads the running services or scene objects. The marker test
 * loads a tiny scene of its own instead, so that its screen positions can be worked out by hand.
 * Expected positions rest on the default window of 540 by 960, whose centre is (270, 480).
 */
#include "Support/LevelTest.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/JoystickInput/CustomJoystick.h"
#include "Game/Core/MainCamera/LookAtMainCamera.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/Services/ISettingsService.h"
#include "Game/Core/Triggers/ScreenVisit.h"
#include "Game/Core/Updates/UpgradeConfig.h"
#include "Game/Screens/MainGameModeScreen.h"
#include "Game/Screens/MenuScreens.h"
#include "Game/UI/Pointer/PointerBrain.h"
#include "Game/UI/Pointer/TargetPointer.h"

namespace cafe
{
namespace
{

struct HeroTest : LevelTest
{
    // Looked up anew on each call, so it also works in a test that restarts the game and enters
    // the level again.
    static MainHeroView& Hero() { return Running::Get<IMainHero>().GetMainHeroView(); }
    static JoystickView& Stick() { return Running::Get<JoystickView>(); }

    /// The stick's input once a touch has reached it.
    Vec3 After(std::string_view touch)
    {
        Do(touch);
        return {Running::Get<IJoystick>().Input(), 0};
    }
};

TEST_F(HeroTest, OneFingerSteersWithinTheJoysticksRadius)
{
    EnterLevel();
    const float radius = Stick().JoystickSize.x / 2;
    Do("touch down 270 400 0");
    // Twice the radius to the right would be an input of 2, and it is cut to length 1. Half the
    // radius upwards then gives 0.5, with nothing left of the sideways pull.
    EXPECT_THAT(After(fmt::format("touch move {} 400 0", 270 + 2 * radius)), IsNear(Vec3(1, 0, 0), 1e-4f));
    EXPECT_THAT(After(fmt::format("touch move 270 {} 0", 400 + radius / 2)), IsNear(Vec3(0, 0.5f, 0), 1e-4f));
    // The last number of a touch command tells the fingers apart. Finger 1 comes, moves and goes
    // without changing what finger 0 set.
    for (const char* second : {"touch down 400 300 1", "touch move 500 300 1", "touch up 500 300 1"})
        EXPECT_THAT(After(second), IsNear(Vec3(0, 0.5f, 0), 1e-4f));

    // While the joystick is off its input reads zero, though finger 0 is still down and moves on
    // to x = 0. Once it is on again the input must be -1 without another move.
    CustomJoystick::OnSetActive.Raise(false);
    EXPECT_EQ(After("touch move 0 400 0"), Vec3());
    CustomJoystick::OnSetActive.Raise(true);
    EXPECT_THAT(After("wait 0.02"), IsNear(Vec3(-1, 0, 0), 1e-4f)) << "the finger was followed meanwhile";
    EXPECT_EQ(After("touch up 0 400 0"), Vec3());
    EXPECT_EQ(Stick().canvasGroup->Alpha, 0);

    // Pairs of a touch and the place where the stick's base must appear. Near the lower left
    // corner it is moved in by its radius both ways; near the upper right only its height is
    // limited and x stays 535.
    const std::pair<Vec2, Vec2> edges[] = {{{5, 5}, {radius, radius}}, {{535, 955}, {535, 960 - radius}}};
    for (const auto& [touch, base] : edges)
    {
        Do(fmt::format("touch down {} {}", touch.x, touch.y));
        EXPECT_THAT(Vec3(Stick().JoystickBack->AnchoredPosition(), 0), IsNear(Vec3(base, 0), 1e-3f));
        Do(fmt::format("touch up {} {}", touch.x, touch.y));
    }
}

TEST_F(HeroTest, TheHeroRunsAtFullSpeedTheWayTheStickPointsOnScreen)
{
    EnterLevel();
    Do("touch down 270 400");
    // A pull of two pixels is enough: the distance checked below is the full MovementSpeed times
    // 0.25 s, so the stick sets the direction and not the pace.
    Do("touch move 272 400");
    // The first half second is not measured, so that starting and turning do not shorten the
    // distance.
    RunFor(0.5f);
    const Vec3 from = HeroPosition();
    RunFor(0.25f);
    // A unit vector along the ground (0.718 + 0.282 = 1). It is also the camera's own right, which
    // ties the stick's direction to the screen.
    const Vec3 right(0.847409f, 0, -0.530940f);
    EXPECT_THAT(HeroPosition() - from, IsNear(right * Hero().MovementSpeed * 0.25f, 0.01f));
    EXPECT_THAT(Hero().Object().Forward(), IsNear(right, 0.01f));
    EXPECT_THAT(Camera::Main()->Object().Rotation() * Axis::Right, IsNear(right, 0.001f));

    Do("touch up 272 400");
    RunFor(2);
    EXPECT_NEAR(Camera::Main()->WorldToScreen(HeroPosition()).x, 270, 1) << "the camera has caught up";
}

TEST_F(HeroTest, TheSavedLevelPicksTheNearestRow)
{
    // A level within the table is kept, 99 ends at the last row, 3, and the lowest int at row 0. A
    // record that cannot be read counts as level 0.
    const std::pair<const char*, int> cases[] = {
        {R"({"PlayerLevel":2})", 2}, {R"({"PlayerLevel":99})", 3}, {R"({"PlayerLevel":-2147483648})", 0}, {"noise", 0}};
    for (const auto& [record, level] : cases)
    {
        Restart();
        Store("MainHero", record);
        EnterLevel();
        EXPECT_EQ(Hero().TargetLevel, level) << record;
        // The tray has to follow the row as well, so a limited level is really applied and not
        // just reported.
        EXPECT_EQ(Hero().TrayView->_tray->MaxCount(),
                  Assets::Get<PlayerUpgradeConfig>("config/hero#levels").Row(level).Capacity);
    }
    // The last case stored "noise", so this shows that an unreadable record is replaced by a
    // proper one.
    EXPECT_EQ(Preferences::Get().GetString("MainHero"), R"({"PlayerLevel":0})");
}

TEST_F(HeroTest, SceneryBeforeTheHeroOpensTheSeeThroughSphere)
{
    EnterLevel();
    const SceneObject& sphere = *Hero().Object().FindBelow("SeeThrough");
    SceneObject& wall = SceneObject::Create("Wall");
    wall.Layer = Layers::Require("Wall");
    // A fifth of the way from the sphere to the camera, so the wall stands in the line of sight to
    // the hero.
    wall.SetPosition(Lerp(sphere.Position(), Camera::Main()->Object().Position(), 0.2f));
    wall.Add<BoxCollider>();
    wall.Add<LookAtMainCamera>();
    // Long enough for the sphere to finish growing, as the next check wants exactly 2.5. Closing
    // gets the same time.
    RunFor(0.7f);
    EXPECT_EQ(sphere.LocalScale(), Vec3(2.5f));
    EXPECT_THAT(wall.Forward(), IsNear(Camera::Main()->Object().Forward(), 1e-4f));
    wall.Destroy();
    RunFor(0.7f);
    EXPECT_EQ(sphere.LocalScale(), Vec3(0));
}

TEST_F(HeroTest, ThePointerWaitsAtTheEdgeAndSitsOnATargetOnlyInTheTutorial)
{
    EnterLevel();
    const SceneObject& arrow = Scenes::Find<PointerArrow>()->Object();
    const auto point = [this](bool isTutor, Vec3 target) {
        // After the sequencer, which aims the pointer anew in every frame.
        const Subscription aim = EveryFrame(Phase::Animation).Subscribe(*this, [=] {
            PointerBrain::SetTutorState.Raise(isTutor);
            PointerBrain::OnSetTarget.Raise(target);
        });
        RunFrames(2);
        // Ends the aiming, so that it does not compete with the next call's target.
        aim.Dispose();
    };
    const Vec3 right = Hero().StickToWorld() * Axis::Right;
    const Vec3 inView = HeroPosition() + right * 2.0f;

    // Six units to the right is out of view, so the arrow stops at x = 520, 20 short of the edge,
    // and points right. The target two units away is in view.
    point(false, HeroPosition() + right * 6.0f);
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_NEAR(arrow.Position().x, 520, 0.01f);
    EXPECT_NEAR(arrow.LocalScale().x, 0.6f, 1e-4f);
    EXPECT_THAT(arrow.Rotation() * Axis::Right, IsNear(Axis::Right, 0.01f));
    point(true, inView);
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_NEAR(arrow.Position().x, Camera::Main()->WorldToScreen(inView).x, 0.01f);
    point(false, inView);
    EXPECT_FALSE(arrow.IsActive());
    // A zero target hides the arrow even in the tutorial.
    point(true, {});
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(HeroTest, ATargetMarkerChangesItsIconOffScreen)
{
    const Scene& scene = LoadObjects(R"([
        {"components": {"Camera": {}}}, {"name": "Goal", "position": [0, 0, 10]},
        {"components": {"Canvas": {"Space": "Pixels"}}, "children": [{"components": {
            "UiRect": {"Anchor": "BottomLeft", "Pivot": 0.5, "Size": 40}, "Image": {},
            "TargetPointer": {"Target": "Goal", "PointerUI": ".", "PointerIcon": "textures/icons/star.png",
                              "OutOfScreenIcon": "textures/icons/pointer.png"}}}]}])");
    const TargetPointer& pointer = *scene.Find<TargetPointer>();
    // Goal, marker position from the lower left corner, and whether the usual icon shows. The
    // marker is 40 wide and keeps wholly on screen, so its centre stops at 540 - 20 = 520 or 960 -
    // 20 = 940. The last goal lies behind the camera.
    const std::tuple<Vec3, Vec2, bool> cases[] = {
        {{0, 0, 10}, {270, 480}, true}, {{50, 0, 10}, {520, 480}, false}, {{0, 1, -10}, {20, 940}, false}};
    for (const auto& [goal, place, isInView] : cases)
    {
        pointer.Target->SetPosition(goal);
        RunFrames(1);
        EXPECT_THAT(Vec3(pointer.PointerUI->AnchoredPosition(), 0), IsNear(Vec3(place, 0), 0.01f));
        EXPECT_EQ(scene.Find<Image>()->Sprite() == pointer.PointerIcon, isInView);
    }
}

TEST_F(HeroTest, TheSettingsPanelHoldsTheJoystickAndSurvivesAQuickReopening)
{
    EnterLevel();
    auto& screen = *Scenes::Find<MainGameModeScreen>();
    TapWhenReady("OpenSettingsButton");
    // A tap lands in the middle of the slider, hence the volume of 0.5 below.
    TapWhenReady("MusicSlider");
    TapWhenReady("NextLanguageButton");
    EXPECT_NEAR(Running::Get<ISettingsService>().MusicVolume().Value(), 0.5f, 0.01f);
    EXPECT_THAT(Texts(), testing::Contains("Русский"));
    EXPECT_FALSE(State("joystickActive").AsBool());

    TapWhenReady("ApplyButton");
    // Reopens the panel at once, while the first one may still be closing. The end of that closing
    // must not hand the joystick back, which is checked a second later.
    screen.OpenPanel("Settings");
    RunFor(1);
    EXPECT_FALSE(State("joystickActive").AsBool());
    TapWhenReady("CloseSettingsButton");
    RunFor(1);
    EXPECT_TRUE(State("joystickActive").AsBool());
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("ApplyButton")));

    screen.OpenPanel("Attic");
    EXPECT_EQ(Lines().back(), "Panel Attic not exist");
}

TEST_F(HeroTest, TheHomeScreenShowsThoughAZoneOpensItsScreenJustAfterTheBackButton)
{
    EnterLevel();
    const auto visit =
        Running::LevelScope()->Own<ScreenVisit>(Running::Get<IUiScreenService>(), Running::Get<IJoystick>());
    bool slippedIn = false;
    NextLevelController::OnNextLevel.Subscribe(*this, [&] {
        // Opens the shop in the first frame after the level is told to end, when the visit still
        // allows it.
        EveryFrame().First().Subscribe(*this, [&] {
            slippedIn = visit->CanOpen();
            visit->Open<IShopScreen>().Detach();
        });
    });
    LeaveForMenu();
    // Without this the test would also pass if the shop had never been asked for.
    EXPECT_TRUE(slippedIn);
    RunFor(2);
    EXPECT_EQ(State("screen").AsString(), "HomeScreen");
    EnterLevelFromHome();
    EXPECT_TRUE(State("joystickActive").AsBool());
}

} // namespace
} // namespace cafe
