#include "Game/Screens/NextLevelScreen.h"

#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{

namespace
{
constexpr float SlideTime = 0.5f;
} // namespace

REGISTER_TYPE(NextLevelScreen);

void NextLevelScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _allow, _deny, _return, _panel, _priceText, _messegeText, _messegeText2, _upgradePriceConfig,
             _lastLevelTerm);
}

void NextLevelScreen::Configure(ILevelController& levelController, IMoneyService&, bool alreadyOpened)
{
    _allow->OnClick().Subscribe(*this, [this] { _allow->SetInteractable(false); });
    if (alreadyOpened)
    {
        _messegeText->Object().SetActive(false);
        _messegeText2->Object().SetActive(true);
        _priceText->Object().SetActive(false);
    }
    if (levelController.IsLastLevelOnRoadmap().Value())
        _messegeText2->SetTerm(_lastLevelTerm);

    _deny->SetInteractable(true);
    _allow->SetInteractable(true);
    _priceText->SetText(std::to_string(_upgradePriceConfig->NextLevelPriceAt(levelController.CurrentLevel().Value())));
}

Task<> NextLevelScreen::Show(bool instantly)
{
    SlideTo(0);
    return ABaseScreen::Show(instantly);
}

Task<> NextLevelScreen::Hide(bool instantly)
{
    SlideTo(-2 * static_cast<float>(Engine::Current().ScreenSize.Value().y));
    return ABaseScreen::Hide(instantly);
}

void NextLevelScreen::SlideTo(float height)
{
    _slide.Kill();
    _slide = Tweens::AnchoredMove(*_panel, {0, height}, SlideTime).SetEase(Ease::OutBack);
}

} // namespace cafe
