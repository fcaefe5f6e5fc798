/*
 * Works out the current level's share of progress from saved unlocks and money, shows it, and
 * records completion when everything is unlocked. Configure stores the services before
 * subscribing, because the handlers read them. Progress is loaded anew for each request, and any
 * update, including one caused by a change of money, may lead to CompleteLevel.
 */
#include "Game/UI/ProgressView.h"

#include "Engine/Ui/Image.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/LevelSettings/LevelProgress.h"
#include "Game/Core/LevelSettings/ToNextLevelMoneyConfig.h"
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Core/Services/IMoneyService.h"

namespace cafe
{

REGISTER_TYPE(ProgressView);

void ProgressView::Describe(Fields& fields)
{
    DESCRIBE(fields, _saveConfigs, _toNextLevelMoneyConfig, _filledImage);
}

void ProgressView::Configure(ISaveService& saveService, IMoneyService& moneyService, ILevelController& levelController)
{
    _saveService = saveService;
    _moneyService = moneyService;
    _levelController = levelController;

    OnCallToGetProgress.Subscribe(
        *this, [this](const std::function<void(float)>& answer) { answer(ShareOf(LoadProgress())); });
    OnCallUpdateProgress.Subscribe(*this, [this] { UpdateProgress(); });
    UpdateProgress();
    moneyService.CurrentMoney().Subscribe(*this, [this] { UpdateProgress(); });
}

int ProgressView::CurrentLevel() const
{
    return _levelController->CurrentLevel().Value();
}

LevelProgress ProgressView::LoadProgress() const
{
    return LevelProgress::Load(*_saveService, _saveConfigs, CurrentLevel());
}

float ProgressView::ShareOf(const LevelProgress& progress) const
{
    return progress.Share(_moneyService->CurrentMoney().Value(), _toNextLevelMoneyConfig->GoalAt(CurrentLevel()));
}

void ProgressView::UpdateProgress()
{
    const LevelProgress progress = LoadProgress();
    _filledImage->FillAmount = ShareOf(progress);
    if (progress.IsAllUnlocked())
        CompleteLevel(CurrentLevel());
}

// Runs at each update of a fully unlocked level, so it has to bear repetition: an existing record
// is rewritten only if its completed flag was still false, and the next level's record is created
// once.
void ProgressView::CompleteLevel(int level)
{
    const std::string key = LevelSaveData::KeyFor(level);
    if (LevelSaveData current; !_saveService->TryLoad(key, current))
        _saveService->Save(LevelSaveData{.IsOpen = true}, key);
    else if (!std::exchange(current.IsCompleted, true))
        _saveService->Save(current, key);

    // Once the next level has a record, the gate has had its reveal.
    const std::string nextKey = LevelSaveData::KeyFor(level + 1);
    LevelSaveData next;
    // Asked before the record is created, since afterwards the answer would always be yes. For
    // level 3, the first call finds no record for level 4 and reports false; later calls find it
    // and report true.
    const bool wasRevealed = _saveService->TryLoad(nextKey, next);
    if (!wasRevealed)
        _saveService->Save(next, nextKey);
    NextLevelEnabler::OnLevelCompleted.Raise({wasRevealed, level, next.IsOpen}, _saveService);
}

} // namespace cafe
