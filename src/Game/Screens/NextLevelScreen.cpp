/*
 * Offers the move to the next level on a panel that slides up into the middle and back down.
 * `Configure` picks the message, price and button states, while `Show` and `Hide` only move the
 * panel and defer to the base.
 */
#include "Game/Screens/NextLevelScreen.h"

#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/UI/Slide.h"

namespace cafe
{

namespace
{
// In heights of the screen.
constexpr Vec2 Middle{0, 0};
constexpr Vec2 Below{0, -2};
} // namespace

REGISTER_TYPE(NextLevelScreen);

void NextLevelScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _allow, _deny, _return, _panel, _priceText, _messegeText, _messegeText2, _upgradePriceConfig,
             _lastLevelTerm);
}

void NextLevelScreen::Configure(ILevelController& levelController, IMoneyService&, bool alreadyOpened)
{
    // Locks the button on its first click, so that one consent is not given twice. `_deny` stays
    // usable.
    _allow->OnClick().Subscribe(*this, [this] { _allow->SetInteractable(false); });
    // Switches one way only: for a level not yet opened, the labels stay as they were.
    if (alreadyOpened)
    {
        _messegeText->Object().SetActive(false);
        _messegeText2->Object().SetActive(true);
        _priceText->Object().SetActive(false);
    }
    if (levelController.IsLastLevelOnRoadmap().Value())
        _messegeText2->SetTerm(_lastLevelTerm);

    _deny->SetInteractable(true);
    _allow->SetInteractable(true);
    _priceText->SetText(std::to_string(_upgradePriceConfig->NextLevelPriceAt(levelController.CurrentLevel().Value())));
}

Task<> NextLevelScreen::Show(bool instantly)
{
    // Not awaited, so the panel moves while the base shows the screen.
    Slide::ToScreens(*_panel, Middle);
    return ABaseScreen::Show(instantly);
}

Task<> NextLevelScreen::Hide(bool instantly)
{
    Slide::ToScreens(*_panel, Below);
    return ABaseScreen::Hide(instantly);
}

} // namespace cafe
