#include "Driver/Driver.h"

#include "Engine/Ui/EventSystem.h"

namespace cafe
{
namespace
{

constexpr int LongestPauseFrames = 20;
constexpr int LongestSwipeFrames = 40;
constexpr std::array Texts{
    "a", " ", "Cafe 42", "Кафе", "<b>{0}</color>", "\"\\%s", "☕🍊", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// An impatient player with two fingers, who decides frame by frame and so can be stopped at any of them.
class Monkey
{
public:
    explicit Monkey(RandomSource& dice) : _dice(dice) {}

    void Act()
    {
        for (Hand& hand : _hands)
            Carry(hand);
        if (--_pause > 0)
            return;
        _pause = _dice.Int(1, LongestPauseFrames);
        Engine::Current().SetFocused(true);

        // A whim that stands here twice comes twice as often.
        static constexpr std::array Whims{&Monkey::TapControl,     &Monkey::TapControl,  &Monkey::TapControl,
                                          &Monkey::TapTwoControls, &Monkey::TapAnywhere, &Monkey::Swipe,
                                          &Monkey::Swipe,          &Monkey::Swipe,       &Monkey::Type,
                                          &Monkey::LookAway};
        (this->*Pick(Whims))();
    }

    void LetGo()
    {
        for (Hand& hand : _hands)
        {
            if (hand.framesLeft > 0)
                Feed(hand, TouchPhase::Cancel);
        }
        Engine::Current().SetFocused(true);
    }

private:
    struct Hand
    {
        int finger;
        Vec2 position{};
        Vec2 target{};
        int framesLeft = 0;
    };

    void TapControl()
    {
        const std::vector<Ui::VisibleControl> controls = Ui::VisibleControls();
        TapAt(controls.empty() ? Anywhere() : Pick(controls).center);
    }

    void TapTwoControls()
    {
        TapControl();
        TapControl();
    }

    void TapAnywhere() { TapAt(Anywhere()); }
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
        if (_dice.Int(0, 2))
            Input::Get().FeedKey(_dice.Int(0, 2) ? EditKey::Backspace : EditKey::Enter);
    }

    void LookAway() { Engine::Current().SetFocused(false); }

    void Press(Vec2 from, Vec2 to, int frames)
    {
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
        hand.position = Lerp(hand.position, hand.target, 1.0f / static_cast<float>(hand.framesLeft));
        Feed(hand, --hand.framesLeft > 0 ? TouchPhase::Move : TouchPhase::Up);
    }

    static void Feed(const Hand& hand, TouchPhase phase) { Input::Get().Feed({hand.finger, phase, hand.position}); }

    Vec2 Anywhere() { return Vec2{_dice.Float(0, 1), _dice.Float(0, 1)} * Vec2(Engine::Current().ScreenSize.Value()); }

    template <class List> const typename List::value_type& Pick(const List& list)
    {
        return list[_dice.Int(0, static_cast<int>(list.size()))];
    }

    RandomSource& _dice;
    std::array<Hand, 2> _hands{{{0}, {1}}};
    int _pause = 0;
};

void MonkeyCommand(Driver& driver, Arguments& arguments, Json&)
{
    const float seconds = arguments.Seconds();
    arguments.End();
    Monkey monkey(driver.Dice);
    for (long frames = std::lround(seconds / Driver::FrameTime); frames > 0; --frames)
    {
        if (frames > 1)
            monkey.Act();
        else
            monkey.LetGo();
        driver.RunFrames();
    }
}

} // namespace

REGISTER_COMMAND("monkey", MonkeyCommand);

} // namespace cafe
