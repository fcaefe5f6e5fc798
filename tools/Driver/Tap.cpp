/*
 * Taps a point, or a visible control looked up by its exact name, with a finger no other touch is
 * using. The command goes by name, and that overload ends in the one for a point.
 */
#include "Driver/Driver.h"

#include "Engine/Ui/EventSystem.h"

namespace cafe
{
namespace
{

constexpr int TapFrames = 3;

void TapCommand(Driver& driver, Arguments& arguments, Json&)
{
    driver.Tap(arguments.Rest());
}

} // namespace

REGISTER_COMMAND("tap", TapCommand);

void Driver::Tap(Vec2 point)
{
    const int finger = FreeFinger();
    Send({finger, TouchPhase::Down, point});
    // Send runs a frame too, so the finger is down for 1 + 2 = 3 frames before it goes up.
    RunFrames(TapFrames - 1);
    Send({finger, TouchPhase::Up, point});
}

void Driver::Tap(std::string_view control)
{
    std::vector<Ui::VisibleControl> named = Ui::VisibleControls();
    std::erase_if(named, [control](const auto& visible) { return visible.name != control; });
    if (named.empty())
        throw std::runtime_error(fmt::format("No control \"{}\" is visible", control));

    // Of several cards' buttons with one name, the first that would answer.
    const auto best = std::min_element(named.begin(), named.end(), [](const auto& one, const auto& other) {
        // False sorts before true: an uncovered control that is disabled still beats a covered one
        // that is enabled, and equals keep their order.
        return std::pair(one.covered, !one.interactable) < std::pair(other.covered, !other.interactable);
    });
    if (best->covered)
    {
        const SceneObject* cover = Ui::ObjectAt(best->center);
        throw std::runtime_error(fmt::format("\"{}\" is covered{}", control,
                                             cover && cover != &best->control->Object() ? " by " + cover->Path() : ""));
    }
    Tap(best->center);
}

// One above the highest finger in use: with 0 and 4 down it gives 5, with none 0.
int Driver::FreeFinger() const
{
    int finger = 0;
    for (const Touch& touch : Input::Get().Touches())
        finger = std::max(finger, touch.finger + 1);
    return finger;
}

} // namespace cafe
