/*
 * Runs the first menu screen and its sign-in flow. Showing it listens for sign-in status changes
 * and, if no sign-in is on record, raises the loader blocker and asks for one. The status event
 * then lowers the blocker or, on the first success, sets the record and reloads the cloud data. A
 * separate button component opens a link.
 */
#include "Game/Screens/HomeScreen.h"

#include "Engine/Services/GameServices.h"
#include "Engine/Services/Network.h"
#include "Game/Core/SaveManager/SignInRecord.h"
#include "Game/LoaderBlocker.h"

namespace cafe
{

REGISTER_TYPE(HomeScreen);
REGISTER_TYPE(CompanyGameBtn);

namespace
{
constexpr float SlideSeconds = 0.5f;
}

void HomeScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _levelsButton, _authenticationButton, _companyGamesButton, _settingsButton, _ourGamesPanel,
             _ourGamesWidht);
}

Task<> HomeScreen::Initialize()
{
    co_await ABaseScreen::Initialize();
    _companyGamesButton->OnClick().Subscribe(*this, [this] { ToggleOurGames(); });
    _authenticationButton->Object().SetActive(GameServices::Get().IsAvailable());
}

Task<> HomeScreen::Show(bool instantly)
{
    co_await ABaseScreen::Show(instantly);
    _shown.Restart(*this);
    // Subscribed before TryAuth, so that an answer that comes at once is not missed.
    GameServices::Get().OnAuthStatusChange.Subscribe(_shown,
                                                     [this](const AuthResult& result) { OnAuthStatusChange(result); });
    if (!SignInRecord::IsSet())
        TryAuth();
}

Task<> HomeScreen::Hide(bool instantly)
{
    co_await ABaseScreen::Hide(instantly);
    _shown.End();
}

void HomeScreen::ToggleOurGames()
{
    _ourGamesOpen = !_ourGamesOpen;
    const Vec2 size(_ourGamesOpen ? _ourGamesWidht : 0, _ourGamesPanel->OwnSize().y);
    // Stops a slide that is still under way, so that two tweens do not resize the panel against
    // each other after quick taps.
    _ourGamesSlide.Kill();
    _ourGamesSlide = Tweens::Resize(*_ourGamesPanel, size, SlideSeconds).SetEase(Ease::OutBack);
}

void HomeScreen::TryAuth()
{
    if (!GameServices::Get().IsAvailable())
        return;
    // Raised only past the availability check, because it is the status event of a sign-in that
    // leads to lowering it.
    LoaderBlocker::OnSetBlockerState.Raise(true);
    GameServices::Get().SignIn();
}

void HomeScreen::OnAuthStatusChange(const AuthResult& result)
{
    if (!result.error)
    {
        Log::Info("Received auth status change event");
        Log::Info("Auth status: {}", EnumName(result.status));
    }
    if (!result.error && result.status == AuthStatus::Authenticated)
    {
        Log::Info("Local player: {}", result.player);
        // Only the first success reloads. With the record set, a later Authenticated event falls
        // through and lowers the blocker.
        if (!SignInRecord::IsSet())
        {
            SignInRecord::Set();
            // The reload lowers the blocker.
            _saveService->ForceReloadCloudData();
            return;
        }
    }
    LoaderBlocker::OnSetBlockerState.Raise(false);
}

void CompanyGameBtn::OpenTargetUrl() const
{
    Network::OpenUrl(_urlAndroid);
}

void CompanyGameBtn::OnStart()
{
    _openUrl->OnClick().Subscribe(*this, [this] { OpenTargetUrl(); });
}

} // namespace cafe
