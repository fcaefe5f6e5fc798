/*
 * Implements the small screens, which lean on the base for showing and hiding. Two of them prepare
 * their contents in `Show` before handing over: the loading screen empties its bar, and the win
 * screen writes its stored numbers into the labels.
 */
#include "Game/Screens/MinorScreens.h"

#include "Game/UI/LevelTitle.h"

namespace cafe
{

REGISTER_TYPE(LoadingScreen);
REGISTER_TYPE(WinScreen);
REGISTER_TYPE(LoseScreen);
REGISTER_TYPE(ShopScreen);
REGISTER_TYPE(SecondGameModeScreen);

void LoadingScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _slider);
}

void LoadingScreen::SetProgress(float progress)
{
    constexpr float FillSeconds = 1;
    // The old tween has to stop first, or two would drive one slider. After 0.3 and then 0.7, the
    // bar heads for 0.7 with a full second to get there.
    _filling.Kill();
    _filling = Tweens::Slide(*_slider, progress, FillSeconds);
}

Task<> LoadingScreen::Show(bool instantly)
{
    // A tween left from the last showing would overwrite the 0 set next.
    _filling.Kill();
    _slider->SetValue(0);
    return ABaseScreen::Show(instantly);
}

void WinScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _currentMoneyIndicator, _rewardIndicator, _levelIndicator, _nextLevelButton);
}

Task<> WinScreen::Show(bool instantly)
{
    _currentMoneyIndicator->SetText(std::to_string(_currentMoney));
    _rewardIndicator->SetText(std::to_string(_reward));
    _levelIndicator->SetText(LevelTitle(_level));
    return ABaseScreen::Show(instantly);
}

void LoseScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _retryButton);
}

void ShopScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _backButton);
}

void SecondGameModeScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _backToMenuButton);
}

} // namespace cafe
