/*
 * Lets the autoplayer deal with one screen after another until the level's main screen shows, and
 * throws with the driver's state once its clock passes 60.
 */
#include "Support/SoakTest.h"

#include "Driver/Autoplay/Menus.h"
#include "Game/Screens/IMainGameModeScreen.h"

namespace cafe
{

void SoakTest::GoToLevel(int level)
{
    constexpr float Patience = 60;
    Autoplay::Hands hands(Driver::Get());
    while (!Running::IsShowing<IMainGameModeScreen>())
    {
        if (hands.Now() > Patience)
            throw std::runtime_error(fmt::format("Level {} did not open: {}", level, Driver::Get().State().Dump()));
        Autoplay::GetPastTheScreen(hands, level);
    }
}

} // namespace cafe
