/*
 * Fills a grid with a card for each level of the current roadmap, rebuilt on every showing so that
 * it reflects the saves of that moment. AddCard reads the level's record and progress, and a tap
 * on an open card raises the roadmap and the level through OnSelectLevel.
 */
#include "Game/Screens/LevelsScreen.h"

#include "Engine/Graphics/Texture.h"
#include "Game/Common/Extensions/SceneObjectExtensions.h"
#include "Game/Core/LevelSettings/LevelProgress.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Core/Services/MoneyService.h"
#include "Game/UI/LevelTitle.h"

namespace cafe
{

REGISTER_TYPE(LevelsScreen);

namespace
{
constexpr float PopFromScale = 0.7f;
constexpr float PopSeconds = 0.25f;
} // namespace

void LevelsScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _saveConfiguration, _backButton, _levelGridContainer, _levelGridElementViewPfb, _saveConfigs,
             _upgradePriceConfig, _toNextLevelMoneyConfig, _levelsPreview);
}

Stream<std::string, int> LevelsScreen::OnSelectLevel() const
{
    RequireInitialized();
    return _onCompleted;
}

Task<> LevelsScreen::Show(bool instantly)
{
    co_await ABaseScreen::Show(instantly);
    // Clears the cards of the previous showing, which would otherwise stay beside the new ones.
    DestroyChildren(*_levelGridContainer);
    for (int level = 1; level <= _levelLoader->LevelsCount(_levelController->CurrentRoadmap().Value()); ++level)
        AddCard(level);
}

void LevelsScreen::AddCard(int level)
{
    auto record = _saveService->Load<LevelSaveData>(LevelSaveData::KeyFor(level));
    // No gate leads to the first level, so no record may close it.
    record.IsOpen |= level == 1;

    LevelGridElementView& card = Clone(*_levelGridElementViewPfb, _levelGridContainer.Get());
    card.Object().Name = fmt::format("Level{}", level);
    card.Text().SetText(LevelTitle(level));
    card.UpdateSlidervalue(ProgressOf(level), !record.IsOpen, record.IsCompleted);
    // Levels count from 1 and the list from 0, so level 3 takes entry 2. A level past the end of
    // the list, or one whose picture does not exist, keeps what the prefab shows.
    if (level <= std::ssize(_levelsPreview) && Assets::Exists(_levelsPreview[level - 1]))
        card.SetPreview(Assets::Get<Texture>(_levelsPreview[level - 1]));

    // A closed card gets no subscription, so a tap on it selects nothing.
    if (record.IsOpen)
        card.GetButton().OnClick().Subscribe(
            *this, [this, level] { _onCompleted.Raise(_levelController->CurrentRoadmap().Value(), level); });

    card.Object().SetLocalScale(Vec3(PopFromScale));
    Tweens::Scale(card.Object(), 1.0f, PopSeconds).SetEase(Ease::OutBack).Unscaled();
}

float LevelsScreen::ProgressOf(int level) const
{
    const int money = _saveService->Load<MoneyService::Data>(_saveConfiguration->MoneySavefile).CurrentMoney;
    return LevelProgress::Load(*_saveService, _saveConfigs, level)
        .Share(money, _upgradePriceConfig->NextLevelPriceAt(level));
}

} // namespace cafe
