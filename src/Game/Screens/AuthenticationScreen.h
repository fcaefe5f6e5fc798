/*
 * Declares the sign-in screen, whose one button serves two ends: its clicks are offered to
 * listeners as a stream, and they also start the sign-in through the subscription made in
 * Initialize.
 */
#pragma once

#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

/// Signs in on request.
class AuthenticationScreen final : public ABaseScreen, public virtual IAuthenticationScreen
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnAuthenticationRequested() const override { return ClicksOf(_authButton); }
    Stream<> OnCloseRequested() const override { return ClicksOf(_closeButton); }

    Task<> Initialize() override;

private:
    static void TryAuth();

    Ref<Button> _authButton;
    Ref<Button> _closeButton;
};

} // namespace cafe
