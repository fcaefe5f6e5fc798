/*
 * Checks the timing, easing and ending of tweens and sequences on scene objects and plain values.
 * Tests start a tween, run a set time and compare the position or value with what the curve gives
 * at that moment. NoteEnd awaits a tween and writes to the shared trace, which shows whether it
 * completed and whether its awaiter went on.
 */
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

struct TweenTest : EngineTest
{
    Task<> NoteEnd(Tween tween)
    {
        // "completed " is written only on completion, "resumed" however the tween ends. Together
        // they also show that the callback runs before the awaiter.
        co_await tween.OnComplete(*this, [this] { trace += "completed "; });
        trace += "resumed";
    }

    SceneObject& thing = SceneObject::Create("Thing");
    std::string trace;
};

TEST_F(TweenTest, MovesJumpsAndScalesArriveExactlyOnTime)
{
    SceneObject& jumper = SceneObject::Create("Jumper");
    NoteEnd(Tweens::Move(thing, {4, 0, 0}, 1)).Detach();
    Tweens::Scale(thing, 3, 1).SetEase(Ease::OutBack);
    Tweens::LocalJump(jumper, {2, 0, 0}, 1.5f, 1);
    RunFor(0.5f);
    // Halfway, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 4 * 0.75 is 3. The jump
    // is at x = 1 at this time, so its sideways movement is even, with the peak in the middle.
    EXPECT_THAT(thing.Position(), IsNear(Vec3(3, 0, 0), 1e-4f)) << "out-quad by default";
    EXPECT_GT(thing.LocalScale().x, 3) << "overshoots";
    EXPECT_THAT(jumper.Position(), IsNear(Vec3(1, 1.5f, 0), 1e-4f));
    // Stops one frame short of the full second, to show that nothing completes early.
    RunFrames(29);
    EXPECT_EQ(trace, "");
    RunFrames(1);
    EXPECT_EQ(trace, "completed resumed");
    EXPECT_EQ(thing.LocalScale(), Vec3(3));
    EXPECT_EQ(jumper.Position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, RotatesByTheShortestWayOnUnscaledTime)
{
    Time::SetScale(0.001f);
    thing.SetRotation(FromEuler({0, 10, 0}));
    // From 10 to 350 degrees the short way is 20 degrees back, so half of it ends at 0, facing
    // forward; the long way would face backward. On scaled time the object would hardly have
    // turned.
    Tweens::Rotate(thing, {0, 350, 0}, 1).SetEase(Ease::Linear).Unscaled();
    RunFor(0.5f);
    EXPECT_THAT(thing.Forward(), IsNear(Axis::Forward, 1e-3f));
}

TEST_F(TweenTest, EveryWayOfEndingLetsTheAwaiterGoOn)
{
    // `reached` is the value at which the tween stops. With linear easing over one second it
    // equals the time passed: 0.5 when killed, 1 when completed. A destroyed target still gets one
    // more frame.
    const struct
    {
        std::function<void(const Tween&, SceneObject&)> end;
        const char* trace;
        float reached;
    } cases[] = {
        {[](const Tween& tween, auto&) { tween.Kill(); }, "resumed", 0.5f},
        {[](const Tween& tween, auto&) { tween.KillWithCompletion(); }, "completed resumed", 1},
        {[](auto&, SceneObject& target) { Tweens::KillAll(target); }, "resumed", 0.5f},
        {[](auto&, SceneObject& target) { target.Destroy(); }, "resumed", 0.5f + FrameTime},
    };
    for (const auto& one : cases)
    {
        trace.clear();
        float value = 0;
        SceneObject& target = SceneObject::Create("Target");
        const Tween tween = Tweens::Value(target, 0.0f, 1.0f, 1, [&](float now) { value = now; }).SetEase(Ease::Linear);
        NoteEnd(tween).Detach();
        RunFor(0.5f);
        one.end(tween, target);
        RunFor(1);
        EXPECT_EQ(trace, one.trace);
        EXPECT_NEAR(value, one.reached, 1e-4f);
    }
}

TEST_F(TweenTest, AnOwnerCanEndFromItsTweensCallback)
{
    auto owner = Own<Owner>();
    int updates = 0;
    // The owner goes during the first update. The completion callback belongs to the fixture,
    // which stays, so its silence shows that the tween itself has ended.
    Tweens::Value(*owner, Color{}, Color{0, 0, 0}, 1, [](Color) {
    }).OnUpdate(*owner, [&] {
          ++updates, owner.reset();
      }).OnComplete(*this, [this] { trace = "completed"; });
    RunFor(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, ASequenceRestartsAndRewindsFromWhereItStands)
{
    Sequence sequence(thing);
    // The scaling starts together with the first move, so the whole lasts two seconds. Nothing
    // moves until Restart.
    sequence.Append(Tweens::Move(thing, {1, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(thing, 2, 0.5f))
        .Append(Tweens::Move(thing, {1, 1, 0}, 1).SetEase(Ease::Linear))
        .Reusable();
    RunFor(1);
    EXPECT_EQ(thing.Position(), Vec3());
    for (int round = 0; round < 2; ++round)
    {
        sequence.Restart();
        RunFor(1.5f);
        EXPECT_THAT(thing.Position(), IsNear(Vec3(1, 0.5f, 0), 1e-3f));
        EXPECT_EQ(thing.LocalScale(), Vec3(2));
        // Runs back from 1.5 seconds, not from the end: one second later it stands at 0.5, halfway
        // through the first move. The start is reached during the next second and held, and the
        // second round shows that the sequence can be used again.
        sequence.SmoothRewind();
        RunFor(1);
        EXPECT_THAT(thing.Position(), IsNear(Vec3(0.5f, 0, 0), 1e-3f));
        RunFor(1);
        EXPECT_EQ(thing.Position(), Vec3());
        EXPECT_EQ(thing.LocalScale(), Vec3(1));
    }
}

} // namespace
} // namespace cafe
