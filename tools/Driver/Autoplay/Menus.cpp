#include "Driver/Autoplay/Menus.h"

#include "Driver/Adverts.h"
#include "Driver/Running.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/Screens/LevelsScreen.h"
#include "Game/Screens/NextLevelScreen.h"

namespace cafe::Autoplay
{
namespace
{

constexpr float TimeToLook = 0.25f;
constexpr int Age = 30;

/// The controls that lead back to the game, the most pressing first. Offers are declined, so that the pace which the
/// autoplayer measures is that of a player who watches no advert for a reward.
constexpr std::array WaysOn{"CloseAdvertButton", "SkipRewardButton", "TutorialButton", "CloseButton",
                            "DenyButton",        "PlayButton",       "BackButton"};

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

} // namespace

void GetPastTheScreen(Hands& hands, int lastLevel)
{
    hands.Wait(TimeToLook);
    const auto* screens = Running::Find<IUiScreenService>();
    if (!screens)
        return;
    if (IsAgeAsked())
        return hands.TellAge(Age);
    if (screens->IsShowing<INextLevelScreen>() && hands.TryTap("AllowButton"))
        return;
    if (screens->IsShowing<ILevelsScreen>() && hands.ScrollAndTap(fmt::format("Level{}", FurthestOpenLevel(lastLevel))))
        return;
    for (const char* control : WaysOn)
    {
        if (hands.TryTap(control))
            return;
    }
}

} // namespace cafe::Autoplay
