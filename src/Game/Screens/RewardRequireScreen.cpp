/*
 * Shows an offer with two answers, and swaps it for an error panel when asked. The answer buttons
 * are unlocked once the base has finished showing the screen, and are locked again by the first
 * answer.
 */
#include "Game/Screens/RewardRequireScreen.h"

#include "Game/UI/Slide.h"

namespace cafe
{

REGISTER_TYPE(RewardRequireScreen);

namespace
{

// In heights of the screen.
constexpr Vec2 Middle{0, 0};
constexpr Vec2 Below{0, -3};
constexpr Vec2 Aside{-2, 0};

} // namespace

void RewardRequireScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _allow, _deny, _return, _returnError, _panel, _panelError, _messageText, _labelText);
}

Task<> RewardRequireScreen::Show(bool instantly)
{
    Slide::ToScreens(*_panel, Middle);
    co_await ABaseScreen::Show(instantly);
    AllowAnswer(true);
    // Either answer locks both buttons, so the player cannot accept and then decline, or answer
    // twice.
    for (const Stream<>& answer : {OnAllow(), OnDeny()})
        answer.Subscribe(*this, [this] { AllowAnswer(false); });
}

Task<> RewardRequireScreen::Hide(bool instantly)
{
    Slide::ToScreens(*_panel, Below);
    return ABaseScreen::Hide(instantly);
}

void RewardRequireScreen::ConfigureScreen(std::string_view message, std::string_view label)
{
    _messageText->SetText(message);
    _labelText->SetText(label);
}

void RewardRequireScreen::ShowError()
{
    // Activated before it slides, since an inactive panel would not be seen arriving.
    _panelError->Object().SetActive(true);
    Slide::ToScreens(*_panelError, Middle);
    // Both slides start together: the offer leaves sideways as the error takes the middle.
    Slide::ToScreens(*_panel, Aside);
}

void RewardRequireScreen::AllowAnswer(bool allowed)
{
    _allow->SetInteractable(allowed);
    _deny->SetInteractable(allowed);
}

} // namespace cafe
