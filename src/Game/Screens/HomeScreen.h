/*
 * Declares the first menu screen and a button that links to another game. The screen offers its
 * button clicks as streams and leaves navigation to the listeners, but handles the sign-in and the
 * sliding games panel itself.
 */
#pragma once

#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

struct AuthResult;

/// The first screen. Until this device has signed in once, every showing tries to, and then fetches the cloud copy.
class HomeScreen final : public ABaseScreen, public virtual IHomeScreen
{
public:
    void Describe(Fields& fields) override;
    void Inject(Resolver& resolver) override { resolver.Fill(_saveService); }

    Stream<> OnLevelScreenRequested() const override { return ClicksOf(_levelsButton); }
    Stream<> OnAuthenticationRequested() const override { return ClicksOf(_authenticationButton); }
    Stream<> OnCompanyGamesRequested() const override { return ClicksOf(_companyGamesButton); }
    Stream<> OnSettingsRequested() const override { return ClicksOf(_settingsButton); }

    Task<> Initialize() override;
    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;

private:
    void ToggleOurGames();
    static void TryAuth();
    void OnAuthStatusChange(const AuthResult& result);

    Ref<Button> _levelsButton;
    Ref<Button> _authenticationButton;
    Ref<Button> _companyGamesButton;
    Ref<Button> _settingsButton;
    Ref<UiRect> _ourGamesPanel;
    float _ourGamesWidht = 0;
    // Flipped before the slide starts, so it tells where the panel is heading and not where it is.
    bool _ourGamesOpen = false;
    // The latest slide, kept so that the next toggle can kill it.
    Tween _ourGamesSlide;
    Ref<ISaveService> _saveService;
    // Spans one showing: restarted once the base has shown the screen and ended once it has hidden
    // it. It bounds the sign-in subscription, so repeated showings do not pile up handlers.
    Lifetime _shown;
};

/// Opens the store page of another of our games.
class CompanyGameBtn final : public Component
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _openUrl, _urlAndroid, _urlIOS); }

    void OpenTargetUrl() const;

private:
    void OnStart() override;

    Ref<Button> _openUrl;
    std::string _urlAndroid;
    std::string _urlIOS;
};

} // namespace cafe
