/*
 * Plays at random for a given time and reports which screens, controls and zones it reached. Each
 * frame, MonkeyCommand lets the Monkey feed its input and then runs the frame, so the game sees
 * that input at once. Act first carries on presses under way, then the stroll, and makes a new
 * decision only when its pause has run out. The dice are the driver's own, and all choices come
 * from them. The last frame is kept for LetGo, so that no finger stays down and the focus is back
 * when the command ends.
 */
#include "Driver/Driver.h"
#include "Driver/Running.h"
#include "Driver/Stroll.h"

#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/ScreenCover.h"
#include "Game/Core/JoystickInput/IJoystick.h"

#include <set>

namespace cafe
{
namespace
{

// Upper bounds given to the dice are exclusive, as Pick shows by passing a list's size. A pause
// thus lasts 1 to 19 frames, and a swipe is given 2 to 39.
constexpr int LongestPauseFrames = 20;
constexpr int LongestSwipeFrames = 40;
// Differs from fingers 0 and 1 of the two hands, so that whims can press while the stroll goes on.
constexpr int StrollingFinger = 2;
/// The frames of a stay around which zones act: a whim then meets a screen on its way in.
constexpr int EarliestMischief = 25;
constexpr int LatestMischief = 110;
/// "Once in so many times".
constexpr int WhimOnTheWayOdds = 60;
constexpr int LeavingOdds = 8;
constexpr std::string_view WayOut = "BackToMenuButton";
constexpr std::array Texts{
    "a", " ", "Cafe 42", "Кафе", "<b>{0}</color>", "\"\\%s", "☕🍊", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// An impatient player with two fingers, who decides frame by frame and so can be stopped at any of them. In a
/// level it strolls from zone to zone, and saves most of its whims for the moment when one of them is about to act.
class Monkey
{
public:
    explicit Monkey(RandomSource& dice) : _dice(dice) {}

    void Act()
    {
        // Comes before any decision, so a press begun in this frame is not also moved in it.
        for (Hand& hand : _hands)
            Carry(hand);
        Look();
        if (_stroll)
            GoOnStrolling();
        if (--_pause > 0)
            return;
        _pause = _dice.Int(1, LongestPauseFrames);
        // Ends an earlier LookAway: the game stays out of focus until the next decision at the
        // latest.
        Engine::Current().SetFocused(true);

        // Where walking is impossible, each decision is a whim. In a walkable level it is one in
        // 60; the others set out on a stroll unless one is under way.
        if (!CanWalk() || OnceIn(WhimOnTheWayOdds))
            FollowAWhim();
        else if (!_stroll)
            SetOut();
    }

    void LetGo()
    {
        _stroll.reset();
        for (Hand& hand : _hands)
        {
            // Cancel rather than Up, so that an interrupted press does not count as a finished
            // tap.
            if (hand.framesLeft > 0)
                Feed(hand, TouchPhase::Cancel);
        }
        Engine::Current().SetFocused(true);
    }

    void Report(Json& answer) const
    {
        answer["secondsInLevels"] = std::lround(static_cast<float>(_framesInLevels) * Driver::FrameTime);
        answer["screens"] = Json::Array(_screens.begin(), _screens.end());
        answer["controls"] = Json::Array(_controls.begin(), _controls.end());
        answer["zones"] = Json::Array(_zones.begin(), _zones.end());
    }

private:
    struct Hand
    {
        int finger;
        Vec2 position{};
        Vec2 target{};
        int framesLeft = 0;
    };

    static bool CanWalk()
    {
        const auto* joystick = Running::Find<IJoystick>();
        return joystick && joystick->IsActive() && !ScreenCover::IsAnyUp();
    }

    void Look()
    {
        // Counts every frame with a level loaded, also those in which the hero cannot walk.
        _framesInLevels += Running::LevelScope() ? 1 : 0;
        if (const auto* screens = Running::Find<IUiScreenService>(); screens && screens->CurrentScreen())
            _screens.emplace(OwnerOf(*screens->CurrentScreen()).ClassName());
    }

    void SetOut()
    {
        _stroll.emplace(_dice, StrollingFinger);
        // Half of the strolls get a whim, at frame 25 to 109 of the stay; -1 stands for none.
        _mischiefFrame = _dice.Int(0, 2) ? _dice.Int(EarliestMischief, LatestMischief) : -1;
    }

    void GoOnStrolling()
    {
        // When walking becomes impossible, the stroll is dropped with a chance of 1 in 20 per
        // frame, so it often goes on for a while under a screen that has just come up.
        if (!_stroll->GoOn() || (!CanWalk() && OnceIn(LongestPauseFrames)))
            _stroll.reset();
        else if (_stroll->FramesThere() == 1)
            _zones.insert(_stroll->Kind());
        else if (_stroll->FramesThere() == _mischiefFrame)
            FollowAWhim();
    }

    void FollowAWhim()
    {
        // A whim that stands here twice comes twice as often.
        static constexpr std::array Whims{&Monkey::TapControl,     &Monkey::TapControl,  &Monkey::TapControl,
                                          &Monkey::TapTwoControls, &Monkey::TapAnywhere, &Monkey::Swipe,
                                          &Monkey::Swipe,          &Monkey::Swipe,       &Monkey::Type,
                                          &Monkey::LookAway,       &Monkey::TapControl};
        (this->*Pick(Whims))();
    }

    void TapControl()
    {
        std::vector<Ui::VisibleControl> controls = Ui::VisibleControls();
        // Drawn once for the whole list. Seven times in eight the way out is struck off, which
        // keeps the monkey in the level for longer.
        const bool stays = !OnceIn(LeavingOdds);
        std::erase_if(controls, [stays](const auto& one) { return one.covered || (stays && one.name == WayOut); });
        if (controls.empty())
            return TapAnywhere();
        const Ui::VisibleControl& control = Pick(controls);
        // A control that cannot be tapped is still pressed, but is left out of the report.
        if (control.CanBeTapped())
            _controls.insert(control.name);
        TapAt(control.center);
    }

    void TapTwoControls()
    {
        // Both presses begin in the same frame if both hands are free. The two picks are
        // independent and may hit the same control.
        TapControl();
        TapControl();
    }

    void TapAnywhere() { TapAt(Anywhere()); }
    // Two frames after Down make a tap of three: Down, Move and Up, all at one point.
    void TapAt(Vec2 point) { Press(point, point, 2); }

    void Swipe()
    {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        Press(from, to, _dice.Int(2, LongestSwipeFrames));
    }

    void Type()
    {
        Input::Get().FeedText(Pick(Texts));
        // Half of the texts are followed by a key, which is as often Backspace as Enter.
        if (_dice.Int(0, 2))
            Input::Get().FeedKey(_dice.Int(0, 2) ? EditKey::Backspace : EditKey::Enter);
    }

    void LookAway() { Engine::Current().SetFocused(false); }

    void Press(Vec2 from, Vec2 to, int frames)
    {
        // The second hand helps out while the first is busy. With both busy the press is dropped,
        // so no finger goes down twice.
        Hand& hand = _hands[_hands[0].framesLeft > 0 ? 1 : 0];
        if (hand.framesLeft > 0)
            return;
        hand = {hand.finger, from, to, frames};
        Feed(hand, TouchPhase::Down);
    }

    static void Carry(Hand& hand)
    {
        if (hand.framesLeft == 0)
            return;
        // Covers an equal part of the way each frame: with 4 frames left it goes 1/4 of the
        // remaining distance, then 1/3, 1/2 and all of it, which ends exactly on the target.
        hand.position = Lerp(hand.position, hand.target, 1.0f / static_cast<float>(hand.framesLeft));
        Feed(hand, --hand.framesLeft > 0 ? TouchPhase::Move : TouchPhase::Up);
    }

    static void Feed(const Hand& hand, TouchPhase phase) { Input::Get().Feed({hand.finger, phase, hand.position}); }

    bool OnceIn(int times) { return _dice.Int(0, times) == 0; }
    Vec2 Anywhere() { return Vec2{_dice.Float(0, 1), _dice.Float(0, 1)} * Vec2(Engine::Current().ScreenSize.Value()); }

    template <class List> const typename List::value_type& Pick(const List& list)
    {
        // The list must not be empty.
        return list[_dice.Int(0, static_cast<int>(list.size()))];
    }

    RandomSource& _dice;
    std::array<Hand, 2> _hands{{{0}, {1}}};
    int _pause = 0;
    std::optional<Stroll> _stroll;
    int _mischiefFrame = 0;

    /// How far it got about.
    int _framesInLevels = 0;
    std::set<std::string> _screens;
    std::set<std::string> _controls;
    std::set<std::string> _zones;
};

void MonkeyCommand(Driver& driver, Arguments& arguments, Json& answer)
{
    const float seconds = arguments.Seconds();
    arguments.End();
    Monkey monkey(driver.Dice);
    // Ten seconds are 600 frames: 599 of acting and one of letting go. A single frame only lets
    // go.
    for (long frames = std::lround(seconds / Driver::FrameTime); frames > 0; --frames)
    {
        if (frames > 1)
            monkey.Act();
        else
            monkey.LetGo();
        driver.RunFrames();
    }
    monkey.Report(answer);
}

} // namespace

REGISTER_COMMAND("monkey", MonkeyCommand);

} // namespace cafe
