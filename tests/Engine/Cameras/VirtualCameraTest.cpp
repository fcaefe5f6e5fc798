/*
 * Moves one real camera by means of two virtual ones and checks where its eye ends up. The
 * follower trails the hero with damping, while the gate stands still; raising or lowering the
 * gate's priority around the follower's 10 decides which is glided to.
 */
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Graphics/Camera.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

class VirtualCameraTest : public EngineTest
{
protected:
    VirtualCameraTest()
    {
        LoadObjects(R"([
            {"name": "Main", "components": {"Camera": {}}},
            {"name": "Hero", "position": [3, 0, 0], "rotation": [0, 90, 0]},
            {"name": "Follower", "components": {"VirtualCamera": {"Priority": 10, "Follow": "Hero", "BlendSeconds": 1},
                "ThirdPersonFollow": {"VerticalArmLength": 2, "CameraDistance": 10, "Damping": 0.5}}},
            {"name": "Gate", "position": [23, 2, -10],
                "components": {"VirtualCamera": {"FieldOfView": 60, "BlendSeconds": 1}}}])");
        RunFrames(1);
    }

    static Vec3 Eye() { return Camera::Main()->Object().Position(); }

    // The hero at x = 3, plus 2 up and 10 back. The hero's turn of 90 degrees does not swing the
    // camera round.
    const Vec3 BehindHero{3, 2, -10};
};

TEST_F(VirtualCameraTest, ItStartsOnItsTargetAndThenTrailsIt)
{
    // The first frame has no lag, although damping is set.
    EXPECT_THAT(Eye(), IsNear(BehindHero, 1e-4f));
    Scenes::FindObject("Hero")->SetPosition({4, 0, 0});
    RunFrames(1);
    // The hero jumped by 1, of which one frame may make up less than 0.2.
    EXPECT_GT(Eye().x, 3);
    EXPECT_LT(Eye().x, 3.2f);
    RunFor(0.5f);
    EXPECT_NEAR(Eye().x, 4, 0.05f);
}

TEST_F(VirtualCameraTest, TheHighestPriorityIsGlidedToEvenInMidGlide)
{
    auto& gate = Scenes::FindObject("Gate")->Get<VirtualCamera>();
    gate.Priority = 11;
    RunFor(0.5f);
    // Halfway through a one-second glide from x = 3 to x = 23.
    EXPECT_NEAR(Eye().x, 13, 0.6f);
    gate.Priority = -10;
    RunFrames(1);
    // The way back starts from where the eye is now, so the picture must not jump.
    EXPECT_NEAR(Eye().x, 13, 0.6f);

    gate.Priority = 11;
    RunFor(1.1f);
    EXPECT_THAT(Eye(), IsNear(gate.Object().Position(), 1e-4f));
    EXPECT_EQ(Camera::Main()->FieldOfView, 60);

    // Losing the live camera hands over to the follower, with a glide as well.
    gate.Object().Destroy();
    RunFor(1.1f);
    EXPECT_THAT(Eye(), IsNear(BehindHero, 1e-4f));
}

} // namespace
} // namespace cafe
