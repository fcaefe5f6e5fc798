/*
 * Drives a cloned template that holds the various controls with simulated fingers, keys and text,
 * and compares what the controls report. Each button of the template adds its object's name to a
 * shared list, and TakeClicks runs a frame and empties that list, so each check sees only the
 * clicks since the last one. Positions are looked up by name on the screen, and looking up a
 * control that cannot be tapped throws.
 */
#include "Engine/Scene/Templates.h"
#include "Support/EngineTest.h"
#include "Support/Fingers.h"

namespace cafe
{
namespace
{

using namespace Fingers;
using testing::ElementsAre;

class ControlsTest : public EngineTest
{
protected:
    ControlsTest()
    {
        _root = Templates::Get("templates/every_control").Clone();
        for (Button* button : _root->FindAllInChildren<Button>())
            button->OnClick().Subscribe(*this, [this, button] { _clicks.push_back(button->Object().Name); });
    }

    template <class T> T& The(std::string_view name) { return _root->FindBelow(name)->Get<T>(); }

    std::vector<std::string> TakeClicks()
    {
        RunFrames(1);
        return std::exchange(_clicks, {});
    }

    /// Ten frames of moving, with the finger left down.
    Vec2 Drag(Vec2 from, Vec2 way)
    {
        // The finger goes down without a frame of its own; the first frame runs after the first
        // tenth of the way.
        Down(from);
        for (float step = 1; step <= 10; ++step)
        {
            Move(from + way * step / 10.0f);
            RunFrames(1);
        }
        // The finger is still down. Callers lift it by passing this point to Up, or go on with
        // Move.
        return from + way;
    }

    Ref<SceneObject> _root;
    std::vector<std::string> _clicks;
};

TEST_F(ControlsTest, AButtonFiresOnlyWhenReleasedOverItself)
{
    const Vec2 center = CenterOf("Button");
    Down(center);
    EXPECT_THAT(TakeClicks(), ElementsAre());
    auto& button = The<Button>("Button");
    EXPECT_EQ(button.Look(button.GetImage().Sprite().Get())->Path(), "textures/ui/button_green_pressed.png");
    Up(center);
    EXPECT_THAT(TakeClicks(), ElementsAre("Button"));

    Down(center);
    Move(CenterOf("BackButton"));
    RunFrames(1);
    EXPECT_FALSE(button.IsPressed());
    Up(CenterOf("BackButton"));
    // Uses the rectangle directly, since CenterOf refuses a control that cannot be tapped.
    Tap(The<UiRect>("DisabledButton").ScreenArea().Center());
    EXPECT_THAT(TakeClicks(), ElementsAre());

    Down(center);
    // Losing the focus drops the touch, so lifting the finger later is no click and no touch is
    // left over.
    Engine::Current().SetFocused(false);
    Engine::Current().SetFocused(true);
    Up(center);
    EXPECT_THAT(TakeClicks(), ElementsAre());
    EXPECT_TRUE(Input::Get().Touches().empty());
}

TEST_F(ControlsTest, FingersAreIndependentButShareNoButton)
{
    const Vec2 center = CenterOf("Button");
    Down(center, 0);
    // The button is held by finger 0, so this tap counts for nothing. Finger 2 clicks another
    // button meanwhile, and "Button" follows when finger 0 lifts.
    Tap(center, 1);
    Tap(CenterOf("BackButton"), 2);
    Up(center, 0);
    EXPECT_THAT(TakeClicks(), ElementsAre("BackButton", "Button"));
}

TEST_F(ControlsTest, TouchesAreStoppedByCoversGroupsAndBlocks)
{
    // Found before anything covers the button, because the lookup would throw afterwards.
    const Vec2 center = CenterOf("Button");
    // Compares a real tap with what the interface lists as tappable, so that the two cannot drift
    // apart.
    const auto expectAnswers = [&](bool answers) {
        Tap(center);
        EXPECT_EQ(TakeClicks().size(), answers ? 1 : 0);
        EXPECT_EQ(std::ranges::any_of(Ui::VisibleControls(), &Ui::VisibleControl::CanBeTapped), answers);
    };

    SceneObject& cover = Templates::Get("templates/ui/screen").Clone();
    Templates::Get("templates/ui/dimmer").Clone(&cover);
    expectAnswers(false);
    cover.Get<CanvasGroup>().BlocksTouches = false;
    expectAnswers(true);
    cover.Get<CanvasGroup>().BlocksTouches = true;
    // The cover blocks again, but now lies beneath the controls, so the tap reaches the button
    // first.
    cover.Get<Canvas>().SortingOrder = -1;
    expectAnswers(true);

    Lifetime block;
    Ui::BlockInput(block);
    expectAnswers(false);
    block.End();
    expectAnswers(true);

    _root->Get<CanvasGroup>().Interactable = false;
    expectAnswers(false);
    // Restored before the alpha is changed, so that the alpha alone explains the next refusal.
    _root->Get<CanvasGroup>().Interactable = true;
    _root->Get<CanvasGroup>().Alpha = 0;
    expectAnswers(false);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre());
}

TEST_F(ControlsTest, ListenersCanBeRemovedAndAHeldButtonDestroyed)
{
    auto& button = The<Button>("Button");
    // This also removes the listener of the fixture, so a tap gives "new" and not the button's
    // name.
    button.RemoveAllListeners();
    button.OnClick().Subscribe(*this, [this] { _clicks.emplace_back("new"); });
    Tap("Button");
    EXPECT_THAT(TakeClicks(), ElementsAre("new"));

    const Vec2 center = CenterOf("Button");
    Down(center);
    button.Object().Destroy();
    // Lets the destruction take effect while the finger is still down; moving and lifting must
    // then cope with a button that is gone.
    RunFrames(1);
    Move(center + 50.0f);
    Up(center);
    EXPECT_THAT(TakeClicks(), ElementsAre());
}

TEST_F(ControlsTest, ToggleAndSliderFollowTheFinger)
{
    std::vector<bool> switches;
    The<Toggle>("Toggle").OnValueChanged.Subscribe(*this, [&](bool on) { switches.push_back(on); });
    Tap("Toggle");
    Tap("Slider");
    RunFrames(1);
    EXPECT_THAT(switches, ElementsAre(false));
    EXPECT_FALSE(_root->FindBelow("On")->IsActive());

    auto& slider = The<Slider>("Slider");
    EXPECT_NEAR(slider.Value(), 0.5f, 0.001f);
    // The finger ends well above the slider, and the knob still follows it sideways. Further on, a
    // position far to the left is held at 0.
    const Vec2 finger = Drag(CenterOf("Slider"), {-50, 200});
    EXPECT_NEAR(The<UiRect>("Knob").ScreenArea().Center().x, finger.x, 0.01f);
    Move({-500, 0});
    RunFrames(1);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_THAT([] { CenterOf("Progress"); }, FailsWith("cannot be tapped"));
}

TEST_F(ControlsTest, AListTakesADragFromItsCardGlidesAndSpringsBack)
{
    auto& list = The<ScrollView>("List");
    EXPECT_THAT([] { CenterOf("Card6"); }, FailsWith("cannot be tapped"));
    Tap("Card2");
    EXPECT_THAT(TakeClicks(), ElementsAre("Card2"));

    // With game time stopped, the list must still follow the finger, glide and spring back.
    Time::SetScale(0);
    Up(Drag(CenterOf("Card2"), {-50, 0}));
    // The finger moved 50 pixels and the content 100 units, so a pixel is two units here. The drag
    // began on a card, which must not count as a click.
    EXPECT_NEAR(list.Content().AnchoredPosition().x, -100, 0.01f);
    EXPECT_THAT(TakeClicks(), ElementsAre());
    RunFrames(120);
    EXPECT_LT(list.Content().AnchoredPosition().x, -200);

    // Pulls far past the end, from where the content returns until its right edge meets that of
    // the viewport. Only then can Card6, hidden at first, be tapped.
    Up(Drag(CenterOf("Card3"), {-1000, 0}));
    RunFrames(120);
    EXPECT_NEAR(list.Content().ScreenArea().max.x, The<UiRect>("Viewport").ScreenArea().max.x, 0.01f);
    Tap("Card6");
    EXPECT_THAT(TakeClicks(), ElementsAre("Card6"));

    list.ScrollTo(The<UiRect>("Card1"));
    EXPECT_NEAR(list.Content().AnchoredPosition().x, 0, 0.01f);
}

TEST_F(ControlsTest, ATextFieldCountsCharactersAndShowsNoMarkup)
{
    auto& field = The<TextInput>("InputField");
    Input::Get().FeedText("ignored");
    Tap("InputField");
    Input::Get().FeedText("<br>\n\xff"
                          "Кафе у моря");
    Input::Get().FeedKey(EditKey::Backspace);
    RunFrames(1);
    // The line break and the invalid byte are dropped. The field takes 12 characters, up to the
    // "м", of which the backspace removes the last. Letters of two bytes count once, and "<br>" is
    // shown as typed.
    EXPECT_EQ(field.Text(), "<br>Кафе у ");
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("<br>Кафе у "));
    EXPECT_TRUE(Input::Get().WantsText.Value());

    field.SetText("");
    field.WholeNumber = true;
    // Keeps the digits and a minus at the front only, which gives "-12". The tap on the toggle
    // ends the editing, so the "3" that follows is lost.
    Input::Get().FeedText("-1a-2");
    Tap("Toggle");
    Input::Get().FeedText("3");
    RunFrames(1);
    EXPECT_EQ(field.Text(), "-12");
    EXPECT_FALSE(Input::Get().WantsText.Value());

    field.BeginEditing();
    // Destroying a field that is being edited must also withdraw the request for text input.
    _root->Destroy();
    RunFrames(1);
    EXPECT_FALSE(Input::Get().WantsText.Value());
}

TEST_F(ControlsTest, PointerEventsTellOfLeavingBeforeLifting)
{
    auto& events = _root->FindBelow("Money")->Add<PointerEvents>();
    for (const auto action : {PointerAction::Down, PointerAction::Exit, PointerAction::Up, PointerAction::Click})
        events.On(action).Subscribe(*this, [this, action] { _clicks.emplace_back(EnumName(action)); });
    // The finger leaves the area before it lifts, so "Exit" comes before "Up" and there is no
    // "Click".
    Up(Drag(events.ScreenArea().Center(), {0, -100}));
    EXPECT_THAT(TakeClicks(), ElementsAre("Down", "Exit", "Up"));
}

TEST_F(ControlsTest, EverythingFitsEveryScreenInBothLanguages)
{
    for (const glm::ivec2& size : {glm::ivec2(360, 640), {1080, 2400}, {1536, 2048}, {1280, 720}})
    {
        Engine::Current().ScreenSize.Set(size);
        for (const std::string& language : Localisation::Get().Languages())
        {
            Localisation::Get().SetLanguage(language);
            for (Label* label : Ui::VisibleLabels())
                EXPECT_TRUE(label->Fits()) << label->Text();
        }
        for (const char* name : {"Panel", "CloseButton", "Money"})
        {
            const Rect area = The<UiRect>(name).ScreenArea();
            // The part inside the screen equals the whole area only if nothing sticks out.
            EXPECT_EQ(area.Intersection({{0, 0}, size}), area) << name << " at width " << size.x;
        }
    }
}

} // namespace
} // namespace cafe
