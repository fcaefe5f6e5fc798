/*
 * Wires the sign-in button to a sign-in attempt once the base is initialised. TryAuth does nothing
 * where game services are unavailable, and it does not wait for the outcome.
 */
#include "Game/Screens/AuthenticationScreen.h"

#include "Engine/Services/GameServices.h"

namespace cafe
{

REGISTER_TYPE(AuthenticationScreen);

void AuthenticationScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _authButton, _closeButton);
}

Task<> AuthenticationScreen::Initialize()
{
    co_await ABaseScreen::Initialize();
    _authButton->OnClick().Subscribe(*this, &TryAuth);
}

void AuthenticationScreen::TryAuth()
{
    if (GameServices::Get().IsAvailable())
        GameServices::Get().SignIn();
}

} // namespace cafe
