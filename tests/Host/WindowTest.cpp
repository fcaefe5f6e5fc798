/*
 * Plays one scene twice, first with touches fed straight into the engine and then with the X
 * server's mouse and keyboard over a real window, and expects the same state from both.
 * PlayShowcase sees no more than the Hand interface. Either hand returns once its input has
 * arrived and steps the engine by zero seconds meanwhile, so both runs spend equal game time and
 * their states can be compared as text.
 */
#include "Host/Window.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Ui/Ui.h"
#include "Host/Renderer.h"
#include "Support/PlayTest.h"
#include "Support/Process.h"

#include <thread>

namespace cafe
{
namespace
{

// Serves for both the display and the window, so that a pixel of the window is the same pixel of
// the screen. RealHand moves the mouse to screen positions and depends on that.
constexpr glm::ivec2 Screen{540, 960};
constexpr Vec3 BehindTheTable{1.5f, 0, 2};

/// Gives the game one input at a time. No game time passes until it has arrived, however long that takes.
class Hand
{
public:
    virtual ~Hand() = default;
    virtual void Touch(TouchPhase phase, glm::ivec2 pixel) = 0;
    virtual void Type(char letter) = 0;
};

class SimulatedHand final : public Hand
{
    void Touch(TouchPhase phase, glm::ivec2 pixel) override
    {
        Input::Get().Feed({0, phase, pixel});
        // A step of zero seconds delivers the input without moving the game on.
        Engine::Current().Step(0);
    }

    void Type(char letter) override
    {
        Input::Get().FeedText({letter});
        Engine::Current().Step(0);
    }
};

/// The X server's own mouse and keyboard, over a window that fills its screen.
class RealHand final : public Hand
{
public:
    explicit RealHand(Window& window) : _window(window) {}

    // Performs an xdotool action and blocks until the game raises the event. The subscription is
    // made before the action, so an early event is not missed; its handler ends the lifetime,
    // which ends the loop. Throws if the tool fails or the event stays away.
    template <class Value> void Cause(const Event<Value>& event, const std::string& action)
    {
        Lifetime waiting;
        event.Subscribe(waiting, [&waiting] { waiting.End(); });
        _window.PumpEvents();
        if (Process("xdotool " + action).Finish().exitCode != 0)
            throw std::runtime_error("xdotool failed: " + action);
        // With a sleep of a millisecond per round this waits at least a minute, which only a real
        // failure should use up.
        for (int patience = 60'000; waiting.IsAlive(); --patience)
        {
            if (patience == 0)
                throw std::runtime_error("The game never heard of " + action);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _window.PumpEvents();
            Engine::Current().Step(0);
        }
    }

private:
    void Touch(TouchPhase phase, glm::ivec2 pixel) override
    {
        // The X server counts y from the top and the game from the bottom: 100 becomes 860 on a
        // screen 960 high. A release ignores the pixel and happens where the mouse was last moved,
        // so callers must lift at the last position they touched.
        const std::string move = fmt::format("mousemove {} {}", pixel.x, Screen.y - pixel.y);
        if (phase == TouchPhase::Down)
            Cause(Input::Get().OnFingerDown, move + " mousedown 1");
        else if (phase == TouchPhase::Move)
            Cause(Input::Get().OnFingerMove, move);
        else
            Cause(Input::Get().OnFingerUp, "mouseup 1");
    }

    void Type(char letter) override { Cause(Input::Get().OnText, fmt::format("key {}", letter)); }

    Window& _window;
};

class WindowTest : public PlayTest
{
protected:
    template <class Part> static glm::ivec2 CentreOf(const Part& part)
    {
        // Rounded to a whole pixel, because the mouse cannot go between two.
        return glm::round(Vec2(part.Object().template Get<UiRect>().ScreenArea().Center()));
    }

    // Three steps of {-20, 0} pull 60 pixels to the left. The release repeats the last position,
    // as RealHand needs, and with zero steps that is the starting point, which makes it a tap.
    void Drag(Hand& hand, glm::ivec2 from, glm::ivec2 step, int steps)
    {
        hand.Touch(TouchPhase::Down, from);
        RunFrames(3);
        for (int i = 1; i <= steps; ++i)
        {
            hand.Touch(TouchPhase::Move, from + step * i);
            RunFrames(3);
        }
        RunFor(0.5f);
        hand.Touch(TouchPhase::Up, from + step * steps);
        RunFor(0.5f);
    }

    void Tap(Hand& hand, glm::ivec2 pixel) { Drag(hand, pixel, {}, 0); }

    /// Works every control, of which the button sends the hero round the table, and answers the state that is left.
    Json PlayShowcase(Hand& hand)
    {
        Start("Showcase");
        NavAgent& hero = *Scenes::Find<NavAgent>();
        Button& button = Scenes::FindObject("Button")->Get<Button>();
        Toggle& toggle = *Scenes::Find<Toggle>();
        Slider& slider = *Scenes::Find<Slider>();
        TextInput& field = *Scenes::Find<TextInput>();
        ScrollView& list = *Scenes::Find<ScrollView>();
        // Bound to the hero, so the handler goes when the hero does.
        button.OnClick().Subscribe(hero, [&hero] {
            hero.SetDestination(BehindTheTable);
            hero.Object().Get<Animator>().Play("Walk");
        });
        const bool wasOn = toggle.IsOn();
        const float valueBefore = slider.Value();
        const Vec3 contentBefore = list.Content().Object().Position();

        Tap(hand, CentreOf(toggle));
        Drag(hand, CentreOf(slider), {-20, 0}, 3);
        // Pulls along the axis on which the list scrolls, 60 pixels in all; more than 20 of them
        // must arrive.
        Drag(hand, CentreOf(list), list.Vertical ? glm::ivec2(0, 20) : glm::ivec2(-20, 0), 3);
        Tap(hand, CentreOf(field));
        for (const char letter : std::string_view("Yum"))
            hand.Type(letter);
        // Comes last, so that the hero is still walking when the state is taken. His position then
        // reveals any difference in timing between the two runs.
        Tap(hand, CentreOf(button));
        EXPECT_TRUE(hero.IsMoving());

        Json state = Driver::Get().State();
        state["underWay"] = fmt::format("{:.2f} {:.2f}", hero.Position().x, hero.Position().z);
        state["slider"] = fmt::format("{:.3f}", slider.Value());
        state["scrolled"] = std::lround(glm::distance(list.Content().Object().Position(), contentBefore));
        EXPECT_NE(toggle.IsOn(), wasOn);
        EXPECT_LT(slider.Value(), valueBefore);
        EXPECT_GT(state["scrolled"].AsInteger(), 20);
        EXPECT_EQ(field.Text(), "Yum");
        // Runs on after the snapshot, so the returned state shows the hero on his way and not at
        // his goal.
        RunFor(4);
        EXPECT_THAT(hero.Position(), IsNear(BehindTheTable, 0.1f));
        return state;
    }
};

TEST_F(WindowTest, RealClicksAndDragsLeadToTheSameStateAsHeadlessTouches)
{
    SimulatedHand simulated;
    const Json headless = PlayShowcase(simulated);

    // The second run must start from a fresh engine, before the window and the renderer are made
    // for it.
    Restart();
    // Must exist before the window that opens on it; being declared first, it also goes last.
    const VirtualDisplay display(Screen.x, Screen.y);
    Window window("Showcase", Screen);
    Renderer renderer;
    RealHand real(window);
    EXPECT_EQ(PlayShowcase(real).Dump(), headless.Dump());

    // The search uses the title given to the window above. Cause returns once the new size has
    // reached the engine.
    real.Cause(Engine::Current().ScreenSize.Changes(), "search --name Showcase windowsize 400 300");
    EXPECT_EQ(Engine::Current().ScreenSize.Value(), glm::ivec2(400, 300));
    EXPECT_GT(renderer.Draw().triangles, 1000);
    renderer.Present(window.SizeInPixels());
    window.Swap();
}

} // namespace
} // namespace cafe
