/*
 * Turns the words of a command line into passing time, input or signals for the running engine.
 * Handlers that take a fixed set of words close them with End before they touch the game, so a
 * line refused while it is being read changes nothing. Waiting, touches, text and keys go on to
 * run frames through the Driver; focus, network and quit set their switch or signal and leave the
 * clock standing.
 */
#include "Driver/Driver.h"

#include "Engine/Services/Network.h"

// The commands that pass time, or pass on one input or signal.
namespace cafe
{
namespace
{

constexpr int Fingers = 100;

TouchPhase PhaseNamed(std::string_view word)
{
    if (word == "down")
        return TouchPhase::Down;
    if (word == "move")
        return TouchPhase::Move;
    if (word == "up")
        return TouchPhase::Up;
    throw std::invalid_argument(fmt::format("\"{}\" is none of down, move and up", word));
}

void WaitCommand(Driver& driver, Arguments& arguments, Json&)
{
    const float seconds = arguments.Seconds();
    arguments.End();
    driver.RunFor(seconds);
}

void TouchCommand(Driver& driver, Arguments& arguments, Json&)
{
    const TouchPhase phase = PhaseNamed(arguments.Word());
    // The braces make x be read before y; as arguments in parentheses the two reads could come in
    // either order.
    const Vec2 position{arguments.Number(), arguments.Number()};
    // Without a number it is finger 0. A finger put down as 3 has to be moved and lifted as 3 too.
    const int finger = arguments.IsEmpty() ? 0 : arguments.Integer();
    arguments.End();
    if (finger < 0 || finger >= Fingers)
        throw std::invalid_argument(fmt::format("The finger must be from 0 to {}", Fingers - 1));
    driver.Send({finger, phase, position});
}

void TypeCommand(Driver& driver, Arguments& arguments, Json&)
{
    Input::Get().FeedText(std::string(arguments.Rest()));
    driver.RunFrames();
}

void KeyCommand(Driver& driver, Arguments& arguments, Json&)
{
    const std::string_view key = arguments.Rest();
    // The whole rest of the line is compared, so "enter now" is refused.
    if (key != "backspace" && key != "enter")
        throw std::invalid_argument(fmt::format("\"{}\" is neither backspace nor enter", key));
    Input::Get().FeedKey(key == "enter" ? EditKey::Enter : EditKey::Backspace);
    driver.RunFrames();
}

void FocusCommand(Driver&, Arguments& arguments, Json&)
{
    const bool focused = arguments.Switch();
    arguments.End();
    Engine::Current().SetFocused(focused);
}

void NetworkCommand(Driver&, Arguments& arguments, Json&)
{
    const bool reachable = arguments.Switch();
    arguments.End();
    SimulatedNetwork::Instance().Reachable = reachable;
}

void QuitCommand(Driver&, Arguments& arguments, Json&)
{
    arguments.End();
    Engine::Current().Quit();
}

} // namespace

REGISTER_COMMAND("wait", WaitCommand);
REGISTER_COMMAND("touch", TouchCommand);
REGISTER_COMMAND("type", TypeCommand);
REGISTER_COMMAND("key", KeyCommand);
REGISTER_COMMAND("focus", FocusCommand);
REGISTER_COMMAND("network", NetworkCommand);
REGISTER_COMMAND("quit", QuitCommand);

} // namespace cafe
