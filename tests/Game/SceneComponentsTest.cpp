/*
 * Loads small scenes from JSON and checks how single components act in them: a cover raised by an
 * event, the choice of one event system, a strolling figure, a touch panel and a hue sent to
 * renderers. Components are found in the loaded scene and observed through object state, animator
 * flags, events or shader properties while frames are run.
 */
#include "Engine/Input/Input.h"
#include "Engine/Ui/EventSystem.h"
#include "Game/AnimRandomizer.h"
#include "Game/Common/Extensions/NavigationObservableExtensions.h"
#include "Game/GeneralKit/MaterialControllers/HueShiftMaterial.h"
#include "Game/GeneralKit/UI/TouchPanel.h"
#include "Game/LoaderBlocker.h"
#include "Support/EngineTest.h"

namespace cafe
{

namespace
{

using SceneComponentsTest = EngineTest;

TEST_F(SceneComponentsTest, TheBlockerStartsHiddenAndFollowsItsEvent)
{
    Scene& scene =
        LoadObjects(R"([{"components": {"LoaderBlocker": {"_blocker": "Cover"}}, "children": [{"name": "Cover"}]}])");
    // Cover is active in the scene data, so it is the component that hides it on loading.
    EXPECT_FALSE(Scenes::FindObject("Cover")->IsActive());
    LoaderBlocker::OnSetBlockerState.Raise(true);
    EXPECT_TRUE(Scenes::FindObject("Cover")->IsActive());
    Await(Scenes::Unload(scene));
    // The event is static and outlives the scene. A subscription left behind would call into a
    // destroyed component.
    EXPECT_FALSE(LoaderBlocker::OnSetBlockerState.HasSubscribers());
}

TEST_F(SceneComponentsTest, OnlyTheFirstEventSystemIsSwitchedOn)
{
    constexpr auto Objects = R"([{"components": {"EventSystemEnabler": {"_evenSystem": "Own"}},
                                 "children": [{"name": "Own", "active": false, "components": {"EventSystem": {}}}]}])";
    EXPECT_TRUE(LoadObjects(Objects).Find<EventSystem>()->IsRunning());
    // The first scene is still loaded here, so its event system keeps the place and the second
    // stays off.
    EXPECT_FALSE(LoadObjects(Objects).Find<EventSystem>()->IsRunning());
}

TEST_F(SceneComponentsTest, AFigureWaitsAndThenWalksToAWaypoint)
{
    // The floor box is 1 high and centred at -0.5, which puts its top at height 0, where the
    // figure and the waypoint stand.
    const Scene& scene = LoadObjects(R"([
        {"components": {"NavSurface": {"Size": [12, 12]}, "BoxCollider": {"Center": [0, -0.5, 0], "Size": [12, 1, 12]}}},
        {"name": "Dot", "position": [3, 0, 0]},
        {"template": "models/characters/client_1.glb", "components": {
            "Animator": {"Controller": "config/animators/passerby"}, "NavAgent": {},
            "AnimRandomizer": {"_animator": ".", "_agent": ".", "_dots": ["Dot"], "_clip": "models/characters/clips.glb#cheer"}}}])");
    const Animator& animator = *scene.Find<Animator>();
    int arrivals = 0;
    NavigationObservableExtensions::OnMovingComplete(scene.Find<NavAgent>(), {3, 0, 0}, 0.3f).Subscribe(*this, [&] {
        ++arrivals;
    });

    EXPECT_FALSE(animator.GetBool("Play"));
    // No walk may start in the first 3.9 seconds, and one must within the next 6.3, so the wait
    // can end anywhere between 3.9 and 10.2 seconds.
    EXPECT_FALSE(RunUntil([&] { return animator.GetBool("Walk"); }, 3.9f));
    EXPECT_TRUE(animator.GetBool("Play"));
    EXPECT_TRUE(RunUntil([&] { return animator.GetBool("Walk"); }, 6.3f));
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(RunUntil([&] { return !animator.GetBool("Walk"); }, 3));
    const int before = arrivals;
    RunFrames(3);
    // Arrival is told in each frame while the agent stands at the point, not once: three frames
    // add three.
    EXPECT_EQ(arrivals, before + 3);
}

TEST_F(SceneComponentsTest, APanelHoldsATouchUntilTheFingerLeaves)
{
    const TouchPanel& panel =
        *LoadObjects(R"([{"components": {"Canvas": {"Space": "Pixels"}}, "children": [{"components": {
        "UiRect": {"Anchor": "BottomLeft", "Position": [200, 150], "Size": [200, 100]},
        "TouchPanel": {"_targetPanel": "."}}}]}])")
             .Find<TouchPanel>();
    std::string heard;
    panel.OnTouchDown().Subscribe(*this, [&] { heard += "down "; });
    panel.OnTouchUp().Subscribe(*this, [&] { heard += "up "; });
    EveryFrame().Subscribe(*this, [&] {
        // Three digits a frame: pressed now, held, released now.
        heard += fmt::format("{:d}{:d}{:d} ", panel.GetTouchDown(), panel.GetTouch(), panel.GetTouchUp());
    });
    for (const Touch& touch : {Touch{0, TouchPhase::Down, {300, 200}},
                               {1, TouchPhase::Down, {310, 200}},
                               {0, TouchPhase::Move, {10, 10}},
                               {0, TouchPhase::Up, {10, 10}}})
    {
        Input::Get().Feed(touch);
        RunFrames(1);
    }
    // The second finger changes nothing. Moving the first one out already counts as the release,
    // so lifting it later adds just 000.
    EXPECT_EQ(heard, "down 110 010 up 001 000 ");
    // The y here counts from the top: the panel spans 710 to 810 there, and (785 - 710) / 100 is
    // 0.75. Across, (250 - 200) / 200 is 0.25.
    EXPECT_EQ(panel.ScreenSpaceToRelative({250, 960 - 175}), Vec2(0.25f, 0.75f));
}

TEST_F(SceneComponentsTest, AHueReachesTheSpriteAndTheShapesEdgeOnceAssigned)
{
    const Scene& scene = LoadObjects(R"([{"components": {"SpriteRenderer": {}, "SpriteShapeRenderer": {},
        "HueShiftMaterial": {"_renderer": ".", "_spriteShapeRenderer": ".", "_currentHue": 0.9}}}])");
    const auto hues = [&, id = PropertyBlock::IdOf("_Hue")] {
        const auto& slots = scene.Find<SpriteShapeRenderer>()->Properties;
        return Vec3(scene.Find<SpriteRenderer>()->Properties.GetFloat(id), slots[0].GetFloat(id),
                    slots[1].GetFloat(id));
    };
    // The hue of 0.9 in the scene data is not sent on loading. After the assignment, slot 0 of the
    // shape still keeps its 0, and slot 1 takes the hue.
    EXPECT_EQ(hues(), Vec3(0));
    scene.Find<HueShiftMaterial>()->SetCurrentHue(0.5f);
    EXPECT_EQ(hues(), Vec3(0.5f, 0, 0.5f));
}

} // namespace

} // namespace cafe
