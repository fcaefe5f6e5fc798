/*
 * Declares the settings screen, which gets its service by injection and its controls from the
 * described fields. `Initialize` joins the two, so `Inject` has to run before it. The back and
 * apply streams merely report clicks, and closing the screen is up to whoever listens.
 */
#pragma once

#include "Game/Core/Services/ISettingsService.h"
#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

/// Every control acts at once, so "back" and "apply" do the same.
class SettingsScreen final : public ABaseScreen, public virtual ISettingsScreen
{
public:
    void Describe(Fields& fields) override;
    void Inject(Resolver& resolver) override { resolver.Fill(_settingsService); }

    Stream<> OnBackRequested() const override { return ClicksOf(_backButton); }
    // There are no pending changes to commit here, so a listener need not save anything on behalf
    // of the controls.
    Stream<> OnApplyRequested() const override { return ClicksOf(_applyButton); }

    Task<> Initialize() override;

private:
    Ref<ISettingsService> _settingsService;
    Ref<Button> _backButton;
    Ref<Button> _applyButton;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _soundToggle;
    Ref<Toggle> _vibrationToggle;
    Ref<Slider> _musicSlider;
    Ref<Slider> _soundSlider;
    Ref<Button> _nextLanguageButton;
    Ref<Button> _previousLanguageButton;
    Ref<Label> _languageTitle;
};

} // namespace cafe
