/*
 * Guards the order of calls that screens share: Initialize prepares the panel and only then marks
 * the screen ready, a second Initialize is refused, and Show and Hide require the mark.
 */
#include "Game/Screens/ABaseScreen.h"

namespace cafe
{

void ABaseScreen::OnLoaded()
{
    if (!_animatedUiPanel)
        _animatedUiPanel = Object().Find<AnimatedUIPanel>();
}

Task<> ABaseScreen::Initialize()
{
    _initialized.RequireNotYet();
    _animatedUiPanel->Initialize();
    _initialized.Complete();
    co_return;
}

Task<> ABaseScreen::Show(bool instantly)
{
    RequireInitialized();
    co_await _animatedUiPanel->Show(instantly);
}

Task<> ABaseScreen::Hide(bool instantly)
{
    RequireInitialized();
    co_await _animatedUiPanel->Hide(instantly);
}

} // namespace cafe
