/*
 * Connects the panel's sliders, title and language buttons to the settings service, with the panel
 * itself as the lifetime of the bindings.
 */
#include "Game/UI/Panels/UISettingsPanel.h"

#include "Engine/Ui/Ui.h"
#include "Game/Core/Services/ISettingsService.h"
#include "Game/Screens/MainGameModeScreen.h"
#include "Game/UI/SettingsBindings.h"

namespace cafe
{

REGISTER_TYPE(UISettingsPanel);

void UISettingsPanel::Describe(Fields& fields)
{
    ABaseUIPanel::Describe(fields);
    DESCRIBE(fields, _screen, _musicSlider, _soundSlider, _languageTitle);
    DESCRIBE(fields, _applyButton, _nextLanguageButton, _previousLanguageButton);
}

void UISettingsPanel::Init(OpenPanel openPanel)
{
    ABaseUIPanel::Init(std::move(openPanel));
    ISettingsService& settings = _screen->GetSettingsService();
    // This panel has no on/off switches, and the null passed in their place makes the binding skip
    // that half.
    SettingsBindings::Music(*this, settings, _musicSlider, nullptr);
    SettingsBindings::Sound(*this, settings, _soundSlider, nullptr);
    SettingsBindings::Language(*this, settings, _languageTitle, _previousLanguageButton, _nextLanguageButton);
    // The button only closes the panel; the sliders have already passed on their changes.
    if (_applyButton)
        _applyButton->OnClick().Subscribe(*this, [this] { Hide(); });
}

} // namespace cafe
