/*
 * Holds the preferences in one record and mirrors each field in a property. A setter goes through
 * Change, which stores the value, saves the record and publishes it. Languages take a separate
 * path through StepLanguage and never touch the record.
 */
#pragma once

#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/ISettingsService.h"
#include "Game/Core/Services/Initialization.h"

namespace cafe
{

/// The language is not in its record: the localisation remembers that itself.
class SettingsService final : public virtual ISettingsService, public Owner
{
public:
    // What is written to the file. The initial values are those of a player with nothing saved:
    // everything on, at full volume.
    struct SaveData
    {
        void Describe(Fields& fields)
        {
            DESCRIBE(fields, MusicEnabled, MusicVolume, SoundEnabled, SoundVolume, VibrationEnabled);
        }

        bool MusicEnabled = true;
        float MusicVolume = 1;
        bool SoundEnabled = true;
        float SoundVolume = 1;
        bool VibrationEnabled = true;
    };

    SettingsService(ISaveService& saveService, std::string savefile)
        : _saveService(saveService), _savefile(std::move(savefile))
    {
    }

    // These getters throw until InitializeAsync has completed.
    const Property<bool>& MusicEnabled() const override { return _initialized.Checked(_musicEnabled); }
    const Property<bool>& SoundEnabled() const override { return _initialized.Checked(_soundEnabled); }
    const Property<bool>& VibrationEnabled() const override { return _initialized.Checked(_vibrationEnabled); }
    const Property<float>& MusicVolume() const override { return _initialized.Checked(_musicVolume); }
    const Property<float>& SoundVolume() const override { return _initialized.Checked(_soundVolume); }

    Task<> InitializeAsync() override;

    void SetMusicEnabled(bool enabled) override { Change(_saveData.MusicEnabled, enabled); }
    void SetSoundEnabled(bool enabled) override { Change(_saveData.SoundEnabled, enabled); }
    void SetVibrationEnabled(bool enabled) override { Change(_saveData.VibrationEnabled, enabled); }
    // The volume setters also raise an event for the sound side, so they are not plain calls of
    // Change.
    void SetMusicVolume(float volume) override;
    void SetSoundVolume(float volume) override;
    void SetNextLanguage() override { StepLanguage(1); }
    void SetPreviousLanguage() override { StepLanguage(-1); }

private:
    // The field has to be a member of _saveData, because that record is what gets saved and
    // published; a reference to anything else would be changed but not stored.
    template <class T> void Change(T& field, T value)
    {
        field = value;
        _saveService.Save(_saveData, _savefile);
        Publish();
    }

    void Publish();
    // The step may not go further back than the list is long, or the index would turn negative.
    void StepLanguage(int step);

    ISaveService& _saveService;
    std::string _savefile;
    Initialization _initialized;
    SaveData _saveData;
    Property<bool> _musicEnabled;
    Property<bool> _soundEnabled;
    Property<bool> _vibrationEnabled;
    Property<float> _musicVolume;
    Property<float> _soundVolume;
    // Read once during initialisation, in the order in which the language steps walk through it.
    std::vector<std::string> _languageList;
    // Position in _languageList of the language last chosen.
    int _languageIndex = 0;
};

} // namespace cafe
