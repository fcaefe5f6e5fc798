/*
 * Loads the player's few facts once and, at each later change, writes the whole record to its file
 * before the properties pass the new value on.
 */
#include "Game/Core/Services/CommonDataService.h"

namespace cafe
{

Task<> CommonDataService::Initialize()
{
    _initialized.RequireNotYet();
    _saveService.TryLoad(_savefile, _saveData);
    Publish();
    // Comes last, because the public getters throw until this point.
    _initialized.Complete();
    co_return;
}

void CommonDataService::SetPlayerAge(int age)
{
    _saveData.PlayerAge = age;
    SaveAndPublish();
}

void CommonDataService::SetTutorialShownStatus(bool shown)
{
    _saveData.TutorialShown = shown;
    SaveAndPublish();
}

void CommonDataService::SaveAndPublish()
{
    _saveService.Save(_saveData, _savefile);
    Publish();
}

void CommonDataService::Publish()
{
    _playerAge.Set(_saveData.PlayerAge);
    _tutorialShown.Set(_saveData.TutorialShown);
}

} // namespace cafe
