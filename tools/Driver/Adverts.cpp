/*
 * Deals with two screens that interrupt play, by touch alone: it taps an advert's close button,
 * and it drags a list of ages until the right one is chosen. Both screens are recognised by the
 * name of a visible button. `TellAge` also closes adverts between its drags, since one may cover
 * the list.
 */
#include "Driver/Adverts.h"

#include "Engine/Ui/ScreenCover.h"
#include "Engine/Ui/Ui.h"
#include "Game/NeutralScreen/SnapScrolling.h"

namespace cafe
{

namespace
{

constexpr std::string_view InterstitialButton = "CloseAdvertButton";
constexpr std::string_view AgeButton = "ApplyAgeButton";

// The name alone is not enough: a screen cover has to be up as well.
bool IsVisible(std::string_view control)
{
    return ScreenCover::IsAnyUp() &&
           std::ranges::any_of(Ui::VisibleControls(), [control](const auto& one) { return one.name == control; });
}

/// In pixels: how far the list has to move up for that age to be in the middle.
float DistanceTo(const SnapScrolling& list, int age, Vec2 middle)
{
    for (const AgeOption* option : list.Object().FindAllInChildren<AgeOption>())
    {
        if (option->Age() == age)
            return middle.y - option->Object().Position().y;
    }
    throw std::runtime_error(fmt::format("The list has no age {}", age));
}

void AgeCommand(Driver& driver, Arguments& arguments, Json&)
{
    TellAge(driver, arguments.Integer());
}

} // namespace

REGISTER_COMMAND("age", AgeCommand);

bool CloseInterstitial(Driver& driver)
{
    // While input is blocked the advert stays, and the answer is false although it can be seen.
    if (!IsVisible(InterstitialButton) || Ui::IsInputBlocked())
        return false;
    driver.Tap(InterstitialButton);
    return true;
}

bool IsAgeAsked()
{
    return IsVisible(AgeButton);
}

void TellAge(Driver& driver, int age)
{
    constexpr int MostDrags = 40;
    constexpr float RestBeforeLifting = 1.1f;
    if (!IsAgeAsked())
        throw std::runtime_error("The age is not being asked");

    const SnapScrolling& list = *Scenes::Find<SnapScrolling>();
    const Vec2 middle = list.Object().FindInParents<ScrollView>()->ScreenArea().Center();
    const auto screen = Vec2(Engine::Current().ScreenSize.Value());
    // Looks again after every drag, because one drag may fall short of a distant age.
    for (int drags = 0; list.GetCurrentElement().Age() != age; ++drags)
    {
        if (drags == MostDrags)
            throw std::runtime_error("The age list does not follow the finger");
        CloseInterstitial(driver);
        const int finger = driver.FreeFinger();
        driver.Send({finger, TouchPhase::Down, middle});
        // The finger cannot leave the screen. From the middle of a screen 1920 high, a distance of
        // 1500 is cut to 960, and the next drag covers more of the rest.
        const Vec2 end(middle.x, std::clamp(middle.y + DistanceTo(list, age, middle), 0.0f, screen.y));
        driver.Send({finger, TouchPhase::Move, end});
        // A finger that has come to rest does not fling the list.
        driver.RunFor(RestBeforeLifting);
        driver.Send({finger, TouchPhase::Up, end});
    }
    driver.Tap(AgeButton);
    BreakTapSeries(driver);
}

void BreakTapSeries(Driver& driver)
{
    constexpr float Pause = 1.05f;
    driver.RunFor(Pause);
}

} // namespace cafe
