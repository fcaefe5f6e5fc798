#include "Driver/Autoplay/Menus.h"

#include "Driver/Adverts.h"
#include "Driver/Running.h"
#include "Engine/Ui/EventSystem.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Screens/LevelsScreen.h"
#include "Game/Screens/NextLevelScreen.h"

namespace cafe::Autoplay
{
namespace
{

constexpr float TimeToLook = 0.25f;
constexpr int Age = 30;

/// How the names begin of the controls that lead back to the game, the most pressing first. Offers are declined, so
/// the pace that the autoplayer measures is that of a player who watches no advert for a reward.
constexpr std::array WaysOn{"Close", "SkipRewardButton", "TutorialButton", "DenyButton", "PlayButton", "BackButton"};

LevelSaveData RecordOf(int level)
{
    return Running::Get<ISaveService>().Load<LevelSaveData>(LevelSaveData::KeyFor(level));
}

int FurthestOpenLevel(int lastLevel)
{
    int level = lastLevel;
    while (level > 1 && !RecordOf(level).IsOpen)
        --level;
    return level;
}

bool TapTheWayOn(Hands& hands, int lastLevel)
{
    if (Running::IsShowing<INextLevelScreen>() && hands.TryTap("AllowButton"))
        return true;
    if (Running::IsShowing<ILevelsScreen>() && hands.ScrollAndTap(fmt::format("Level{}", FurthestOpenLevel(lastLevel))))
        return true;

    const std::vector<Ui::VisibleControl> controls = Ui::VisibleControls();
    for (const char* wayOn : WaysOn)
    {
        for (const Ui::VisibleControl& control : controls)
        {
            if (control.CanBeTapped() && control.name.starts_with(wayOn))
                return hands.TryTap(control.name);
        }
    }
    return false;
}

} // namespace

void GetPastTheScreen(Hands& hands, int lastLevel)
{
    if (IsAgeAsked())
        hands.TellAge(Age);
    else if (!TapTheWayOn(hands, lastLevel))
        hands.Wait(TimeToLook);
}

} // namespace cafe::Autoplay
