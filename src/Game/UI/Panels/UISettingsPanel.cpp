#include "Game/UI/Panels/UISettingsPanel.h"

#include "Engine/Localisation/Localisation.h"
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
    UpdateLanguageTitle();
    SettingsBindings::Music(*this, settings, _musicSlider, nullptr);
    SettingsBindings::Sound(*this, settings, _soundSlider, nullptr);
    if (_nextLanguageButton)
        _nextLanguageButton->OnClick().Subscribe(*this, [&settings] { settings.SetNextLanguage(); });
    if (_previousLanguageButton)
        _previousLanguageButton->OnClick().Subscribe(*this, [&settings] { settings.SetPreviousLanguage(); });
    if (_applyButton)
        _applyButton->OnClick().Subscribe(*this, [this] { Hide(); });
}

void UISettingsPanel::OnEnable()
{
    Localisation::Get().OnChanged.Subscribe(WhileEnabled(), [this] { UpdateLanguageTitle(); });
}

void UISettingsPanel::UpdateLanguageTitle() const
{
    _languageTitle->SetText(Translate("language_" + Localisation::Get().Language()));
}

} // namespace cafe
