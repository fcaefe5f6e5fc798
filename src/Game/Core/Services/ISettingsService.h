/*
 * Declares the switches, volumes and language steps that a settings screen can read, watch and
 * change.
 */
#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// The player's preferences. Every change is saved at once. Volumes run from 0 to 1.
class ISettingsService : public virtual Interface
{
public:
    virtual const Property<bool>& MusicEnabled() const = 0;
    virtual const Property<bool>& SoundEnabled() const = 0;
    virtual const Property<bool>& VibrationEnabled() const = 0;
    virtual const Property<float>& MusicVolume() const = 0;
    virtual const Property<float>& SoundVolume() const = 0;

    // Loads the saved values. SettingsService lets no property be read before this has completed,
    // and throws on a second run.
    virtual Task<> InitializeAsync() = 0;

    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
    // Both steps go round in a circle: after the last language comes the first.
    virtual void SetNextLanguage() = 0;
    virtual void SetPreviousLanguage() = 0;
};

} // namespace cafe
