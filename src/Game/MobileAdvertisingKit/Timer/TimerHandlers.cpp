/*
 * Supplies what an advertisement timer runs when it is up: an interstitial at once, or one
 * announced by a countdown window. The countdown handler needs `Initialize` before `Execute`,
 * since that is where its window is made.
 */
#include "Game/MobileAdvertisingKit/Timer/TimerHandlers.h"

#include "Engine/Localisation/TranslateWith.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Ui/Label.h"
#include "Game/MobileAdvertisingKit/Advertisement.h"

namespace cafe
{

REGISTER_TYPE(InterstitialCountdownWindow);

namespace
{
constexpr int CountdownSeconds = 5;
}

void InterstitialCountdownWindow::Describe(Fields& fields)
{
    DESCRIBE(fields, _text, _message);
}

void InterstitialCountdownWindow::ShowMessage()
{
    _text->Object().SetActive(true);
}

void InterstitialCountdownWindow::HideMessage()
{
    _text->Object().SetActive(false);
}

void InterstitialCountdownWindow::SetRemainingSeconds(int seconds)
{
    _text->SetText(TranslateWith(_message, seconds));
}

Task<> InterstitialTimerShowHandler::Execute()
{
    co_await Advertisement::ShowInterstitial(_placementName);
}

void CountdownInterstitialTimerShowHandler::Initialize()
{
    _window = Clone(Templates::Get<InterstitialCountdownWindow>("templates/advertising/InterstitialCountdownWindow"));
    // The timer outlasts levels, and so must the window.
    _window->Object().KeepAcrossScenes();
    _window->HideMessage();
}

Task<> CountdownInterstitialTimerShowHandler::Execute()
{
    _window->ShowMessage();
    // Zero is shown too, so the loop runs six times, from 5 to 0, and the request follows about
    // six seconds after the window appears.
    for (int seconds = CountdownSeconds; seconds >= 0; --seconds)
    {
        _window->SetRemainingSeconds(seconds);
        co_await Delay(1);
    }
    // The message stays up until the show has ended, and is then hidden whatever the status was.
    co_await Advertisement::ShowInterstitial(_placementName);
    _window->HideMessage();
}

} // namespace cafe
