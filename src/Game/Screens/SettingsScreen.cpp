/*
 * Connects the controls of the settings screen to the settings service once, after the base has
 * initialized. From then on the bindings carry the changes, and the screen holds no settings of
 * its own.
 */
#include "Game/Screens/SettingsScreen.h"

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
    SettingsBindings::Music(*this, *_settingsService, _musicSlider, _musicToggle);
    SettingsBindings::Sound(*this, *_settingsService, _soundSlider, _soundToggle);
    SettingsBindings::Vibration(*this, *_settingsService, _vibrationToggle);
    // The previous button goes before the next one. Both have the same type, so a swap would
    // compile and reverse the direction.
    SettingsBindings::Language(*this, *_settingsService, _languageTitle, _previousLanguageButton, _nextLanguageButton);
}

} // namespace cafe
