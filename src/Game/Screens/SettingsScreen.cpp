#include "Game/Screens/SettingsScreen.h"

#include "Engine/Localisation/Localisation.h"
#include "Game/UI/SettingsBindings.h"

namespace cafe
{

REGISTER_TYPE(SettingsScreen);

void SettingsScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _backButton, _applyButton, _musicToggle, _soundToggle, _vibrationToggle, _musicSlider,
             _soundSlider, _nextLanguageButton, _previousLanguageButton, _languageTitle);
}

Task<> SettingsScreen::Initialize()
{
    co_await ABaseScreen::Initialize();
    ShowLanguage();
    SettingsBindings::Music(*this, *_settingsService, _musicSlider, _musicToggle);
    SettingsBindings::Sound(*this, *_settingsService, _soundSlider, _soundToggle);
    SettingsBindings::Vibration(*this, *_settingsService, _vibrationToggle);
    if (_nextLanguageButton)
        _nextLanguageButton->OnClick().Subscribe(*this, [this] { _settingsService->SetNextLanguage(); });
    if (_previousLanguageButton)
        _previousLanguageButton->OnClick().Subscribe(*this, [this] { _settingsService->SetPreviousLanguage(); });
}

Task<> SettingsScreen::Show(bool instantly)
{
    _shown.Restart(*this);
    Localisation::Get().OnChanged.Subscribe(_shown, [this] { ShowLanguage(); });
    return ABaseScreen::Show(instantly);
}

Task<> SettingsScreen::Hide(bool instantly)
{
    _shown.End();
    return ABaseScreen::Hide(instantly);
}

void SettingsScreen::ShowLanguage()
{
    _languageTitle->SetText(Translate("language_" + Localisation::Get().Language()));
}

} // namespace cafe
