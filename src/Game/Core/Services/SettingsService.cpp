/*
 * Loads the preferences, passes them to the sound side through the VolumesSetter events, and steps
 * through the languages. Volumes are raised by hand here and in their setters, while the on/off
 * switches travel through subscriptions to their own properties.
 */
#include "Game/Core/Services/SettingsService.h"

#include "Engine/Localisation/Localisation.h"
#include "Game/Envir_ambient/VolumesSetter.h"

namespace cafe
{

Task<> SettingsService::InitializeAsync()
{
    _initialized.RequireNotYet();
    _saveService.TryLoad(_savefile, _saveData);
    Publish();

    VolumesSetter::OnSetSoundValue.Raise(_saveData.SoundVolume);
    VolumesSetter::OnSetMusicValue.Raise(_saveData.MusicVolume);
    _soundEnabled.Subscribe(*this, [](bool enabled) { VolumesSetter::OnSetSoundEnabled.Raise(enabled); });
    _musicEnabled.Subscribe(*this, [](bool enabled) { VolumesSetter::OnSetMusicEnabled.Raise(enabled); });

    _languageList = Localisation::Get().Languages();
    const auto current = std::ranges::find(_languageList, Localisation::Get().Language());
    // A current language that is not in the list counts as the first one.
    _languageIndex = current == _languageList.end() ? 0 : static_cast<int>(current - _languageList.begin());

    _initialized.Complete();
    co_return;
}

void SettingsService::SetMusicVolume(float volume)
{
    // Saves and publishes first, so the new volume is already in the property when the event is
    // raised.
    Change(_saveData.MusicVolume, volume);
    VolumesSetter::OnSetMusicValue.Raise(volume);
}

void SettingsService::SetSoundVolume(float volume)
{
    Change(_saveData.SoundVolume, volume);
    VolumesSetter::OnSetSoundValue.Raise(volume);
}

void SettingsService::Publish()
{
    _musicEnabled.Set(_saveData.MusicEnabled);
    _soundEnabled.Set(_saveData.SoundEnabled);
    _soundVolume.Set(_saveData.SoundVolume);
    _musicVolume.Set(_saveData.MusicVolume);
    _vibrationEnabled.Set(_saveData.VibrationEnabled);
}

void SettingsService::StepLanguage(int step)
{
    // The language list is filled only during initialisation.
    _initialized.Require();
    const int count = static_cast<int>(_languageList.size());
    // Adding the count keeps the left side of % from going negative: with 3 languages, a step of
    // -1 from index 0 gives (0 - 1 + 3) % 3 = 2.
    _languageIndex = (_languageIndex + step + count) % count;
    Localisation::Get().SetLanguage(_languageList[_languageIndex]);
}

} // namespace cafe
