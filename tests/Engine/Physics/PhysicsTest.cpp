/*
 * Checks trigger contacts, shape queries and the movement of a character among boxes. The trigger
 * tests move or switch objects, let a few frames pass and compare the log of enter and exit
 * events, in order, with what is expected. The character tests push a controller at a fixed
 * velocity for a number of frames and compare where it ends up, which depends on its keeping about
 * 0.35 from a wall.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/CharacterController.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest
{
protected:
    static SceneObject& Named(std::string_view name) { return *Scenes::FindObject(name); }

    static BoxCollider& AddBox(Vec3 center, Vec3 size, float yaw = 0)
    {
        auto& box = SceneObject::Create("Box").Add<BoxCollider>();
        box.Size = size;
        box.Object().SetPosition(center);
        box.Object().SetRotation(FromEuler({0, yaw, 0}));
        return box;
    }
};

// Three triggers of which only Actor has a RigidBody. Each writes what it hears into one shared
// log, as "Zone+Actor" when Zone is entered by Actor and "Zone-Actor" when it is left.
class TriggerTest : public PhysicsTest
{
protected:
    TriggerTest()
    {
        LoadObjects(R"([
            {"name": "Zone", "components": {"BoxCollider": {"Size": [2, 2, 2], "IsTrigger": true}}},
            {"name": "Neighbour", "position": [-1.5, 0, 0], "components": {"SphereCollider": {"Radius": 1, "IsTrigger": true}}},
            {"name": "Actor", "position": [5, 0, 0], "components": {"RigidBody": {}, "CapsuleCollider": {"IsTrigger": true}}}
        ])");
        for (const std::string name : {"Zone", "Neighbour", "Actor"})
        {
            auto& collider = Named(name).Get<Collider>();
            // Bound to the collider's own lifetime, so a destroyed collider writes nothing more to
            // the log.
            collider.OnTriggerEnter.Subscribe(
                collider, [this, name](Ref<Collider> other) { _heard.push_back(name + "+" + other->Object().Name); });
            collider.OnTriggerExit.Subscribe(
                collider, [this, name](Ref<Collider> other) { _heard.push_back(name + "-" + other->Object().Name); });
        }
    }

    std::vector<std::string> Heard()
    {
        RunFrames(3);
        // Hands the log over and empties it, so each call reports only what happened since the one
        // before.
        return std::exchange(_heard, {});
    }

    std::vector<std::string> HeardAt(float x)
    {
        Named("Actor").SetPosition({x, 0, 0});
        return Heard();
    }

private:
    std::vector<std::string> _heard;
};

TEST_F(TriggerTest, BothSidesHearOfAContactAndFixturesIgnoreEachOther)
{
    // Zone ends at x 1, and the actor's capsule reaches it somewhere between 1.55 and 1.45.
    // Neighbour overlaps Zone from the start, yet neither reports the other.
    EXPECT_THAT(HeardAt(1.55f), IsEmpty());
    EXPECT_THAT(HeardAt(1.45f), ElementsAre("Zone+Actor", "Actor+Zone"));

    int stays = 0;
    Named("Zone").Get<Collider>().Stayed<RigidBody>().Subscribe(*this, [&stays] { ++stays; });
    Named("Zone").Get<Collider>().Stayed<CharacterController>().Subscribe(*this, [] { ADD_FAILURE(); });
    RunFor(1);
    // Stays are raised once per fixed step, 50 to the second; the step at either end may fall
    // outside.
    EXPECT_NEAR(stays, 50, 1);

    // Neighbour covers x from -2.5 to -0.5. The contact that ends is reported before the one that
    // begins.
    EXPECT_THAT(HeardAt(-2.5f), ElementsAre("Zone-Actor", "Actor-Zone", "Neighbour+Actor", "Actor+Neighbour"));
}

TEST_F(TriggerTest, AFixtureThatIsMovedOrGrownMeetsAStandingActor)
{
    Heard();
    Named("Zone").SetPosition({5, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("Zone+Actor", "Actor+Zone"));
    // A radius of 7 around x -1.5 reaches 5.5, past the actor at 5.
    Named("Neighbour").SetLocalScale(Vec3(7));
    EXPECT_THAT(Heard(), ElementsAre("Neighbour+Actor", "Actor+Neighbour"));
}

TEST_F(TriggerTest, DisablingAndDestroyingEndAContact)
{
    HeardAt(1);
    Named("Zone").SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("Zone-Actor", "Actor-Zone"));
    Named("Zone").SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("Actor+Zone", "Zone+Actor"));
    Named("Actor").Destroy();
    // Only Zone is left to hear of it, and it can still read the name of the destroyed actor.
    EXPECT_THAT(Heard(), ElementsAre("Zone-Actor"));
}

TEST_F(TriggerTest, AZoneMaySwitchItselfOffAsItIsEntered)
{
    auto& zone = Named("Zone").Get<Collider>();
    zone.OnTriggerEnter.Subscribe(*this, [&zone] { zone.SetEnabled(false); });
    zone.OnTriggerStay.Subscribe(*this, [] { ADD_FAILURE(); });
    // Zone's own log handler runs before the one that disables it. The actor is never told of the
    // entry, and so not of the exit either.
    EXPECT_THAT(HeardAt(1), ElementsAre("Zone+Actor", "Zone-Actor"));
}

TEST_F(PhysicsTest, QueriesFollowShapesAndLayers)
{
    LoadObjects(R"([
        {"name": "Diamond", "tag": "Prop", "position": [0, 0, 5], "rotation": [0, 45, 0], "scale": 2, "components": {"BoxCollider": {}}},
        {"name": "Pole", "layer": "Wall", "position": [0, 0, 10], "components": {"CapsuleCollider": {"Height": 4}}},
        {"name": "Zone", "position": [0, 0, 2], "components": {"SphereCollider": {"IsTrigger": true}}}
    ])");
    const LayerMask walls{1u << Layers::Require("Wall")};

    // The turned box has a side of 2, so its corner is at x 1.414, within 0.1 of 1.45. The next
    // point is 0.41 from the slanted face, though an upright box around the diamond would contain
    // it.
    EXPECT_TRUE(Physics::IsTagNear("Prop", {1.45f, 0, 5}, 0.1f));
    EXPECT_FALSE(Physics::IsTagNear("Prop", {1, 0, 6}, 0.3f));
    EXPECT_EQ(Physics::OverlapSphere({}, 20).size(), 3u);
    EXPECT_EQ(Physics::OverlapSphere({}, 20, walls).size(), 1u);

    EXPECT_NEAR(Physics::Raycast({}, Axis::Forward, 20).value().distance, 5 - std::sqrt(2.0f), 1e-3f);
    // The direction need not have unit length. At x 0.3 the pole of radius 0.5 is 0.4 deep, so the
    // hit is at 10 - 0.4 = 9.6.
    EXPECT_THAT(Physics::Raycast({0.3f, 1, 0}, {0, 0, 3}, 20, walls).value().point, IsNear(Vec3(0.3f, 1, 9.6f), 1e-3f));
    EXPECT_FALSE(Physics::Raycast({}, Axis::Forward, 9.4f, walls));
    // Passes the rounded cap: 0.45 aside and 0.4 above its centre is 0.6 away, more than the
    // radius.
    EXPECT_FALSE(Physics::Raycast({0.45f, 1.9f, 0}, Axis::Forward, 20, walls));
    // A ray does not hit the shape it starts in, nor the trigger behind.
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, -Axis::Forward, 20));

    const Shape diamond = Named("Diamond").Get<Collider>().WorldShape();
    EXPECT_TRUE(diamond.Touches({.center = {1.1f, 0, 6.1f}, .halfSize = Vec3(0.5f)}));
    EXPECT_FALSE(diamond.Touches({.center = {1.3f, 0, 6.3f}, .halfSize = Vec3(0.5f)}));
}

class CharacterControllerTest : public PhysicsTest
{
protected:
    CharacterControllerTest() { AddBox({0, -0.5f, 0}, {400, 1, 400}); }

    // The downward pull is a constant speed added to each frame's move; it does not build up as in
    // a real fall.
    Vec3 Walk(Vec3 velocity, int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            _hero.Move((velocity + Physics::Gravity * 5.0f) * FrameTime);
        return _hero.Object().Position();
    }

    CharacterController& _hero = SceneObject::Create("Hero").Add<CharacterController>();
};

TEST_F(CharacterControllerTest, SlidesAlongAThinWallOfPiecesAtAnySpeed)
{
    for (int piece = -2; piece < 10; ++piece)
        AddBox({piece, 1, 2}, {1, 2, 0.02f});
    // At 600 a single frame covers 10 units, 500 times the wall's thickness, so testing the end
    // position alone would miss it.
    EXPECT_THAT(Walk({0, 0, 600}, 1), IsNear(Vec3(0, 0, 1.64f), 0.01f));
    // The sideways part is kept in full, 3 for 2 seconds, without catching on the seams between
    // pieces.
    EXPECT_THAT(Walk({3, 0, 3}, 120), IsNear(Vec3(6, 0, 1.64f), 0.1f));
}

TEST_F(CharacterControllerTest, FallsToTheGroundStepsOntoARugAndPassesActors)
{
    _hero.Object().SetPosition({0, 3, 0});
    AddBox({0, 0.05f, 4}, {2, 0.1f, 2});
    // Stands right in the way but has a RigidBody, which makes it an actor to be walked through.
    AddBox({0, 1, 2}, {1, 2, 1}).Object().Add<RigidBody>();
    AddBox({0, 0.25f, 8}, {2, 0.5f, 2});
    EXPECT_THAT(Walk({0, 0, 4}, 60), IsNear(Vec3(0, 0.1f, 4), 0.01f));
    // The rug of 0.1 was climbed, but a step of 0.5 is a wall: the hero stops 0.35 short of its
    // face at z 7.
    EXPECT_THAT(Walk({0, 0, 4}, 120), IsNear(Vec3(0, 0, 6.66f), 0.02f));
}

TEST_F(CharacterControllerTest, IsNeitherSqueezedThroughAWedgeNorStuckInIt)
{
    AddBox({-0.8f, 1, 3}, {0.1f, 2, 8}, 10);
    AddBox({0.8f, 1, 3}, {0.1f, 2, 8}, -10);
    const Vec3 wedged = Walk({0.5f, 0, 8}, 600);
    // The walls lean together by 10 degrees each, and near z 5.2 the gap is just as wide as the
    // hero.
    EXPECT_NEAR(wedged.z, 5.2f, 0.2f);
    EXPECT_NEAR(Walk({0, 0, -3}, 60).z, wedged.z - 3, 0.01f);
}

TEST_F(CharacterControllerTest, WalksOutOfAPropThatAppearedAroundItButNotThroughTheWallBehind)
{
    AddBox({0, 1, 1}, {10, 2, 0.2f});
    AddBox({0, 0.5f, 0}, {3, 1, 1.8f});
    // The hero starts inside the prop and may move on within it, up to 0.35 before the wall's face
    // at 0.9. Once it has left, the last walk finds the prop solid and ends at -0.9 - 0.35 =
    // -1.25.
    EXPECT_THAT(Walk({0, 0, 4}, 60), IsNear(Vec3(0, 0, 0.55f), 0.01f));
    EXPECT_THAT(Walk({0, 0, -4}, 60), IsNear(Vec3(0, 0, -3.45f), 0.01f));
    EXPECT_THAT(Walk({0, 0, 4}, 60), IsNear(Vec3(0, 0, -1.25f), 0.01f));
}

} // namespace
} // namespace cafe
