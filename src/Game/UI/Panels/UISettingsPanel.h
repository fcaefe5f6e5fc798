#pragma once

#include "Game/UI/Panels/ABaseUIPanel.h"

namespace cafe
{

class Label;
class MainGameModeScreen;
class Slider;

/// Volumes and language, without leaving the level.
class UISettingsPanel final : public ABaseUIPanel
{
public:
    void Describe(Fields& fields) override;
    void Init(OpenPanel openPanel) override;

private:
    Ref<MainGameModeScreen> _screen;
    Ref<Slider> _musicSlider;
    Ref<Slider> _soundSlider;
    Ref<Label> _languageTitle;
    /// Each of the three may be absent.
    Ref<Button> _applyButton;
    Ref<Button> _nextLanguageButton;
    Ref<Button> _previousLanguageButton;
};

} // namespace cafe
