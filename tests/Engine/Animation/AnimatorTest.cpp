/*
 * Plays controllers on real models and compares states, events and drawn poses. Figure loads a
 * fresh animated object, the test sets parameters or plays states, and RunFor or RunFrames moves
 * time on. Poses are read through Drawn, because a node's animated position can be seen only while
 * a picture is being collected. Several tests load a second figure as a reference for the first.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Graphics.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

// Keeps its count in a parameter of the animator, where a test can read it without reaching the
// behaviour itself.
class CountedEntry final : public StateBehaviour
{
public:
    void OnStateEnter(Animator& animator) override { animator.SetFloat("Entries", animator.GetFloat("Entries") + 1); }
};

// Needed for the controller written as JSON below, which names this type as a string.
REGISTER_TYPE(CountedEntry);

class AnimatorTest : public EngineTest
{
protected:
    // Each call loads another object, so two figures can stand side by side for comparison.
    // Doubled braces are fmt's way of writing a literal brace.
    Animator& Figure(std::string_view model, std::string_view controller)
    {
        return *LoadObjects(fmt::format(R"([{{"template": "models/{}.glb", "components": {{"Animator":
                                            {{"Controller": "config/animators/{}"}}}}}}])",
                                        model, controller))
                    .Find<Animator>();
    }

    /// Where a picture drawn now would show the node.
    static Vec3 Drawn(const Animator& animator, std::string_view node)
    {
        Vec3 position;
        Lifetime drawing;
        // The position is taken inside the collect signal, when the pose is on the nodes. Read
        // after Collect returns, it would be the rest position again.
        Graphics::Get().OnCollect.Subscribe(drawing, [&] { position = animator.Object().FindBelow(node)->Position(); });
        DrawList list;
        list.Begin(Viewpoint::Perspective({0, 1, -10}, {}, 40, {540, 960}, 1, 100), {}, {});
        Graphics::Get().Collect(list);
        return position;
    }
};

TEST_F(AnimatorTest, EveryControllerFindsItsClips)
{
    // Controllers that do not fit the hero; one that is absent here is tried on the hero, so a new
    // controller for another model needs an entry.
    const std::map<std::string, std::string> models{{"animal", "animals/cow"},
                                                    {"grazing", "animals/cow"},
                                                    {"pet", "pets/puppy"},
                                                    {"stray", "pets/puppy"},
                                                    {"machine", "machines/oven"},
                                                    {"trash_can", "cafe/trash_can"},
                                                    {"delivery_van", "cafe/delivery_van"},
                                                    {"jetpack", "transport/jetpack_twin"}};
    for (const std::string& file : Assets::List("config/animators", ".json"))
    {
        const std::string name = std::filesystem::path(file).stem();
        EXPECT_NO_THROW(Figure(models.contains(name) ? models.at(name) : "characters/hero", name)) << name;
    }
    // A clip the model lacks fails as soon as the figure is loaded, while a wrong state or
    // parameter name fails at the call that uses it.
    EXPECT_THAT([&] { Figure("pets/puppy", "machine"); }, FailsWith("has no clip \"Idle\""));
    EXPECT_THAT([&] { Figure("pets/puppy", "pet").Play("Fly"); }, FailsWith("no state \"Fly\""));
    EXPECT_THAT([&] { Figure("pets/puppy", "pet").SetBool("Fly", true); }, FailsWith("no parameter \"Fly\""));
}

TEST_F(AnimatorTest, SocketsFollowThePoseOnlyInThePicture)
{
    Animator& hero = Figure("characters/hero", "hero");
    const SceneObject& hat = *hero.Object().FindBelow("HatPoint");
    const Vec3 rest = hat.Position();
    hero.Play("Flight");
    RunFor(0.5f);
    // The flight has run for half a second, yet the node in the scene has not moved.
    EXPECT_EQ(hat.Position(), rest);
    EXPECT_GT(Drawn(hero, "HatPoint").y, rest.y + 0.2f);
    // Drawing put the pose on the nodes and must have taken it off again.
    EXPECT_EQ(hat.Position(), rest);
}

TEST_F(AnimatorTest, ACrossFadeTakesItsShareOfTheClip)
{
    Animator& hero = Figure("characters/hero", "hero");
    const float standing = Drawn(hero, "Hips").y;
    Animator& flying = Figure("characters/hero", "hero");
    // With no fade this figure shows the pure flight pose. Both start it in the same frame, so
    // they stay at the same point of the clip.
    flying.CrossFade("Flight", 0);
    hero.CrossFade("Flight", 0.5f);
    RunFor(0.3f);
    // The 0.5 is a share of a clip and not seconds: a half-second fade would be 60% done after 0.3
    // s, but the figure is halfway. That fits a fade of about 0.6 s, which is over at 0.65 s.
    EXPECT_NEAR(Drawn(hero, "Hips").y, (standing + Drawn(flying, "Hips").y) / 2, 0.02f);
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(Drawn(hero, "Hips").y, Drawn(flying, "Hips").y);
}

TEST_F(AnimatorTest, ArmsAreRaisedAtTheCarryingWeightAlone)
{
    Animator& empty = Figure("characters/hero", "hero");
    Animator& hero = Figure("characters/hero", "hero");
    // The weight is no threshold: 0.35 raises the arms, while both 1 and 0 leave them down. Coming
    // back to 0.35 after 1 shows that the change can be undone.
    for (const auto& [weight, raised] : {std::pair{0.35f, true}, {1.0f, false}, {0.35f, true}, {0.0f, false}})
    {
        hero.SetLayerWeight(2, weight);
        RunFor(0.3f);
        EXPECT_EQ(Drawn(hero, "ForearmL").z > Drawn(empty, "ForearmL").z + 0.05f, raised) << weight;
        // The layer must leave the legs alone. Exact equality works because both figures were
        // loaded together and idle in step.
        EXPECT_EQ(Drawn(hero, "FootL"), Drawn(empty, "FootL"));
    }
}

TEST_F(AnimatorTest, ABlowIsNotCutShortByWalking)
{
    Animator& hero = Figure("characters/hero", "hero");
    // Asks for the walk again in each frame, as movement code would. The blow plays on layer 1, so
    // these calls on layer 0 must not end it.
    EveryFrame().Subscribe(*this, [&hero] { hero.Play("Walk"); });
    hero.SetTrigger("Bonk");
    RunFor(0.6f);
    EXPECT_EQ(hero.CurrentState(1), "Bonk");
    // The blow is still running at 0.6 s and has ended by itself at 0.8 s.
    RunFor(0.2f);
    EXPECT_EQ(hero.CurrentState(1), "NoGesture");
    EXPECT_EQ(hero.CurrentState(0), "Walk");
}

TEST_F(AnimatorTest, AMachineShowsItIsDoneBeforeItWorksOn)
{
    Animator& machine = Figure("machines/oven", "machine");
    machine.SetBool("IsWorking", true);
    RunFor(2);
    EXPECT_EQ(machine.CurrentState(), "Work");
    // The machine is still working, so the state is a short interlude: it holds at 0.3 s and has
    // given way to work again at 0.6 s.
    machine.SetTrigger("Done");
    RunFor(0.3f);
    EXPECT_EQ(machine.CurrentState(), "Done");
    RunFor(0.3f);
    EXPECT_EQ(machine.CurrentState(), "Work");
    machine.SetBool("IsWorking", false);
    RunFrames(1);
    EXPECT_EQ(machine.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnEventFiresOnceAPlayOnGameTime)
{
    Animator& van = Figure("cafe/delivery_van", "delivery_van");
    int delivered = 0;
    van.OnEvent("OnBoxDelivered").Subscribe(*this, [&] { ++delivered; });
    // Handlers are told apart by name, so this one must stay silent.
    van.OnEvent("Other").Subscribe(*this, [] { ADD_FAILURE(); });
    van.Play("Put");
    RunFor(0.3f);
    // Game time stands still for this second. Had the clip gone on, the event would have fired.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(delivered, 0);
    Time::SetScale(1);
    // Playing the state that is already playing does not restart it. The event has not come after
    // 0.3 s but has after 0.3 + 0.15 = 0.45 s; a restart would have put the clip back at 0.15 s.
    van.Play("Put");
    RunFor(0.15f);
    EXPECT_EQ(delivered, 1);
    RunFor(3);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(van.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsEveryRoundAtItsSpeedAndIsEnteredOnce)
{
    // The event sits at time 0, right on the seam of the loop, where it could easily be lost or
    // raised twice. SpeedBy names the parameter that sets the pace of the state.
    WriteAsset("config/animators/steps.json", R"({"type": "AnimatorController", "Clips": "models/characters/clips.glb",
        "Parameters": [{"Name": "Pace", "Value": 1}, {"Name": "Entries"}, {"Name": "Go"}],
        "Layers": [{"Transitions": [{"To": "Run", "If": "Go"}], "States": [{"Name": "Idle"}, {"Name": "Run", "Clip": "run",
            "SpeedBy": "Pace", "Events": [{"Name": "Step", "Time": 0}], "Behaviours": [{"type": "CountedEntry"}]}]}]})");
    Animator& runner = Figure("characters/hero", "steps");
    int steps = 0;
    runner.OnEvent("Step").Subscribe(*this, [&] { ++steps; });
    runner.SetFloat("Pace", 2);
    runner.SetBool("Go", true);
    RunFor(1.1f);
    // 1.1 s at double speed is 2.2 s of the clip: one step on entry and four more as the loop
    // starts over.
    EXPECT_EQ(steps, 5);
    // Starting the loop over does not count as entering the state again.
    EXPECT_EQ(runner.GetFloat("Entries"), 1);
}

} // namespace
} // namespace cafe
