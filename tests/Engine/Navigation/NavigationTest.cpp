/*
 * Walks agents over a navigation surface made from a small yard and checks how they move, where
 * they stop and which destinations they refuse. The fixture loads the yard for each test; Send
 * puts an agent on its surface, gives it a destination and remembers it. AllArrive then runs
 * frames until the remembered agents are all at rest near their destinations, so agents have to be
 * sent before it is called.
 */
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Physics/Physics.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

/// A yard cut in two along x by a wall with a narrow, barred door in the middle.
constexpr std::string_view Yard = R"([
    {"name": "Navigation", "components": {"NavSurface": {"Size": [20, 20]}}},
    {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [500, 1, 500]}}},
    {"name": "Left", "tag": "Solid", "position": [-5.6, 1, 0], "components": {"BoxCollider": {"Size": [10, 2, 0.2]}}},
    {"name": "Right", "tag": "Solid", "position": [5.6, 1, 0], "components": {"BoxCollider": {"Size": [10, 2, 0.2]}}},
    {"name": "Barrier", "position": [0, 1, 0], "components": {"BoxCollider": {"Size": [2, 2, 0.2]}, "NavIgnore": {}}},
    {"name": "Locked", "active": false, "position": [6, 0.5, 6], "components": {"BoxCollider": {"Size": [2, 1, 2]}}},
    {"name": "Table", "tag": "Solid", "position": [-4, 0.4, 4], "rotation": [0, 30, 0], "components": {"BoxCollider": {"Size": [3, 0.8, 1]}}},
    {"name": "Tree", "tag": "Solid", "position": [3, 1, -4], "components": {"CapsuleCollider": {}}}
])";

class NavigationTest : public EngineTest
{
protected:
    // The surface must exist before the first Send. The two walls end at x -0.6 and 0.6, which
    // leaves a door 1.2 wide as the one way between the halves; the barrier across it carries
    // NavIgnore, so paths still lead through.
    NavigationTest() : _yard(LoadObjects(Yard)) {}

    NavAgent& Send(Vec3 from, Vec3 to)
    {
        auto& agent = SceneObject::Create("Agent").Add<NavAgent>();
        EXPECT_TRUE(agent.Warp(from));
        EXPECT_TRUE(agent.SetDestination(to));
        _agents.push_back(&agent);
        return agent;
    }

    // Counting visits all agents in each frame, where all_of would stop at the first one still
    // walking and leave the rest unprobed. The probe sits 0.6 up, below the table's top at 0.8,
    // and looks for the Solid tag alone, so crossing the untagged barrier is no failure.
    bool AllArrive(float within, float seconds)
    {
        const auto hasArrived = [within](const NavAgent* agent) {
            EXPECT_FALSE(Physics::IsTagNear("Solid", agent->Position() + Axis::Up * 0.6f, 0.1f));
            return !agent->IsMoving() && glm::distance(agent->Position(), agent->Destination()) < within;
        };
        return RunUntil([&] { return std::ranges::count_if(_agents, hasArrived) == std::ssize(_agents); }, seconds);
    }

    Ref<Scene> _yard;
    // Not owned: an agent has to outlive any later AllArrive, which reads through these pointers.
    std::vector<NavAgent*> _agents;
};

TEST_F(NavigationTest, TheSurfaceIsTheUnlockedLayout)
{
    NavSurface& surface = *NavSurface::Current();
    EXPECT_THAT(surface.NearestPoint({2, 0.4f, 2}).value(), IsNear(Vec3(2, 0, 2), 0.002f));
    // The locked box begins at z 5 and the surface keeps about 0.35 away from it, hence 4.65. The
    // box is cut out although it is inactive.
    EXPECT_THAT(surface.NearestPoint({6, 0, 5.5f}).value(), IsNear(Vec3(6, 0, 4.65f), 0.15f));
    EXPECT_FALSE(surface.NearestPoint({6, 0, 6}, 1));
    EXPECT_THAT(surface.FindPath({}, {40, 0, 0}), testing::IsEmpty());

    const std::vector<Vec3> way = surface.FindPath({-5, 0, -2}, {-5, 0, 2});
    ASSERT_GE(way.size(), 4u);
    EXPECT_THAT(way.back(), IsNear(Vec3(-5, 0, 2), 0.01f));

    // After this bake the barrier does close the door, so the path ends on the near side of the
    // wall, and the inactive box no longer counts, so its middle can be walked on.
    surface.Bake(true);
    EXPECT_LT(surface.FindPath({-5, 0, -2}, {-5, 0, 2}).back().z, 0);
    EXPECT_TRUE(surface.NearestPoint({6, 0, 6}, 0.01f));
}

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedFacingItsWayAndCanBeHalted)
{
    NavAgent& agent = Send({-8, 0, -8}, {8, 0, -8});
    agent.Speed = 2;
    RunFor(1);
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(2, 0, 0), 0.01f));
    EXPECT_THAT(agent.Object().Forward(), IsNear(Axis::Right, 0.01f));

    const Vec3 haltedAt = agent.Position();
    agent.SetStopped(true);
    // A halted agent still takes orders but stays put. The refused order must not replace the
    // accepted one, because AllArrive measures against Destination().
    EXPECT_TRUE(agent.SetDestination({-4, 0, 6}));
    EXPECT_FALSE(agent.SetDestination({40, 0, 0}));
    RunFor(1);
    EXPECT_EQ(agent.Position(), haltedAt);
    EXPECT_FALSE(agent.IsMoving());

    agent.SetStopped(false);
    EXPECT_TRUE(AllArrive(0.03f, 11));
}

TEST_F(NavigationTest, AnAgentLetsItselfBeSeatedAndThrown)
{
    NavAgent& agent = Send({0, 0, 3}, {0, 0, 8});
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({}));
    // The seat is 0.42 up and beyond the walkable edge near z 4.65, so an agent enabled here is
    // off the surface and must not jump onto it within a frame.
    const Vec3 seat(6, 0.42f, 5);
    agent.Object().SetParent(Scenes::FindObject("Table"));
    agent.Object().SetPosition(seat);
    RunFor(0.5f);
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.Warp(agent.Position()));
    EXPECT_TRUE(agent.SetDestination({6, 0, 2}));
    RunFrames(1);
    EXPECT_THAT(agent.Position(), IsNear(seat, 0.1f));

    // A position set from outside holds for that frame. The second point lies across the wall from
    // the destination, so the agent must then come back through the door.
    for (const Vec3& inTheAir : {Vec3(6, 2, 1), Vec3(6, 1, -2)})
    {
        agent.Object().SetPosition(inTheAir);
        RunFrames(1);
        EXPECT_THAT(agent.Position(), IsNear(inTheAir, 0.001f));
    }
    EXPECT_TRUE(AllArrive(0.03f, 6));
}

TEST_F(NavigationTest, AnAgentOutlivesItsSurface)
{
    NavAgent& agent = Send({0, 0, 3}, {0, 0, 8});
    // Without this the agent would go with the yard, and nothing would be left to ask once the
    // surface is gone.
    agent.Object().KeepAcrossScenes();
    RunFrames(10);
    Await(Scenes::Unload(_yard));
    RunFrames(1);
    EXPECT_FALSE(agent.IsMoving());
    EXPECT_FALSE(agent.SetDestination({}));
}

TEST_F(NavigationTest, AgentsStepRoundEachOtherInTheOpen)
{
    const NavAgent& walker = Send({-8, 0, -8}, {8, 0, -8});
    const NavAgent& oncoming = Send({0, 0, -8}, {-8, 0, -8});
    const NavAgent& standing = Send({4, 0, -8}, {4, 0, -8});
    float closest = 10;
    EveryFrame().Subscribe(*this, [&] {
        for (const NavAgent* other : {&oncoming, &standing})
            closest = std::min(closest, glm::distance(walker.Position(), other->Position()));
    });
    EXPECT_TRUE(AllArrive(0.03f, 6));
    EXPECT_GT(closest, 0.55f);
}

TEST_F(NavigationTest, TwoCrowdsPassHeadOnThroughADoorInWhichSomeoneStands)
{
    // This one stands in the middle of the door, and the 22 sent below, eleven from each side,
    // have to get past it.
    Send({}, {});
    for (int i = -5; i <= 5; ++i)
    {
        Send({i, 0, -2}, {-i, 0, 8});
        Send({i, 0, 2}, {i, 0, -8});
    }
    EXPECT_TRUE(AllArrive(0.03f, 7));
}

TEST_F(NavigationTest, ManyReachOnePointAndComeToRest)
{
    for (int i = 0; i < 20; ++i)
        Send({i % 10 - 5, 0, i < 10 ? -7 : 8}, {-2, 0, 1});
    EXPECT_TRUE(AllArrive(0.5f, 7));
}

TEST_F(NavigationTest, AQueueAlongAWallFillsFromItsFarEndAndMovesUp)
{
    const auto place = [](int index) { return Vec3(-8 + index * 0.8f, 0, 0.6f); };
    // Place 7, at x -2.4, is nearest the door and is taken first, so each later agent has to walk
    // past those already standing.
    for (int i = 7; i >= 0; --i)
    {
        Send({0, 0, -2}, place(i));
        ASSERT_TRUE(AllArrive(0.1f, 4));
    }
    // Agents were sent in falling order, so the one at place i is _agents[7 - i]. The head of the
    // queue leaves for the door while the others each move up by one place.
    for (int i = 0; i < 8; ++i)
        _agents[7 - i]->SetDestination(i == 0 ? Vec3(0, 0, -2) : place(i - 1));
    EXPECT_TRUE(AllArrive(0.1f, 4));
}

// Long frames and high speeds are where steering overshoots, circles or catches on corners.
TEST_F(NavigationTest, RandomErrandsAllEndAtAnyFrameRate)
{
    const auto anywhere = [] {
        return NavSurface::Current()->NearestPoint({Random::Float(-9, 9), 0, Random::Float(-9, 9)}).value();
    };
    for (int i = 0; i < 30; ++i)
        Send(anywhere(), anywhere()).Speed = Random::Float(3, 9);
    for (const float scale : {1.0f, 2.0f, 6.0f, 6.0f, 6.0f})
    {
        // A larger scale makes each frame cover more game time. The limit is divided by it to keep
        // the errand equally long: at 6 the agents get 2 seconds, which is again 12 of game time.
        Time::SetScale(scale);
        for (NavAgent* agent : _agents)
            agent->SetDestination(anywhere());
        EXPECT_TRUE(AllArrive(0.5f, 12 / scale));
    }
}

} // namespace
} // namespace cafe
