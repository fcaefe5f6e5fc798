/*
 * Declares simple versions of the game's services. Those for states, level and rewards hold no
 * data and give fixed answers or log lines. Payment and settings keep observable properties:
 * callers get references to them, and the setters change them in place, so that subscribers hear
 * of it. Both go through an `Initialization` guard, so their initialization has to run first.
 */
#pragma once

#include "Game/Core/AppStates/AppStateService.h"
#include "Game/Core/LevelController/ILevelContext.h"
#include "Game/Core/RewardService/RewardService.h"
#include "Game/Core/Services/ISettingsService.h"
#include "Game/Core/Services/Initialization.h"
#include "Game/Core/Services/PaymentService.h"

namespace cafe
{

// Services for scenes that are opened by themselves. They log what is asked of them and save nothing.

class TestAppStateService final : public virtual IAppStateService, public Owner
{
public:
    // Going to a state changes nothing here, so there is no transition to be in.
    bool InTranzition() const override { return false; }

private:
    // These three are private, so they cannot be called on the class itself, only through the
    // interface.
    void Register(StateKey key, std::shared_ptr<IAsyncStateHandler> state) override;
    Task<> GoToAsync(StateKey key, StateSetup stateSetup) override;
    Task<bool> TryGoToAsync(StateKey key, StateSetup stateSetup) override;
};

class TestLevelContext final : public virtual ILevelContext, public Owner
{
public:
    // Pausing only writes a line; nothing is stopped, and no paused state is remembered.
    void Pause() override { Log::Info("[TestLevelContext] Paused"); }
    void Unpause() override { Log::Info("[TestLevelContext] Unpaused"); }
    Task<> PostLoad() override;

    Event<> OnWin;
    Event<> OnLose;
};

class TestPaymentService final : public virtual IPaymentService, public Owner
{
public:
    const Property<int>& GetCurrency(ECurrencyType currencyType) const override;
    // Both directions share `Change`, which checks the value, and differ only in the sign they
    // pass.
    void IncreaseCurrency(ECurrencyType currencyType, int value) override { Change(currencyType, value, 1); }
    void DecreaseCurrency(ECurrencyType currencyType, int value) override { Change(currencyType, value, -1); }
    Task<> Initialize() override;

private:
    void Change(ECurrencyType currencyType, int value, int sign);

    // Empty until `Initialize`. A map does not move its elements, so a reference from
    // `GetCurrency` stays good while amounts change.
    std::map<ECurrencyType, Property<int>> _currencies;
    Initialization _initialized;
};

class TestRewardService final : public virtual IRewardService, public Owner
{
public:
    // Winning a level earns nothing in a stand-alone scene.
    int MoneyReward() const override { return 0; }
};

class TestSettingsService final : public virtual ISettingsService, public Owner
{
public:
    // The getters return the property itself and not a copy of its value, so a caller can
    // subscribe to later changes.
    const Property<bool>& MusicEnabled() const override { return Current().musicEnabled; }
    const Property<bool>& SoundEnabled() const override { return Current().soundEnabled; }
    const Property<bool>& VibrationEnabled() const override { return Current().vibrationEnabled; }
    const Property<float>& MusicVolume() const override { return Current().musicVolume; }
    const Property<float>& SoundVolume() const override { return Current().soundVolume; }

    Task<> InitializeAsync() override;

    void SetMusicEnabled(bool enabled) override { Switch("Music", Current().musicEnabled, enabled); }
    void SetSoundEnabled(bool enabled) override { Switch("Sound", Current().soundEnabled, enabled); }
    void SetVibrationEnabled(bool enabled) override { Switch("Vibration", Current().vibrationEnabled, enabled); }
    void SetMusicVolume(float volume) override { Turn(Current().musicVolume, volume); }
    void SetSoundVolume(float volume) override { Turn(Current().soundVolume, volume); }
    void SetNextLanguage() override { throw std::logic_error("Not implemented"); }
    void SetPreviousLanguage() override { throw std::logic_error("Not implemented"); }

private:
    // The settings a scene starts with: everything switched on, and both volumes at 1. They are
    // created together, so either all of them exist or none.
    struct Values
    {
        Property<bool> musicEnabled{true};
        Property<bool> soundEnabled{true};
        Property<bool> vibrationEnabled{true};
        Property<float> musicVolume{1};
        Property<float> soundVolume{1};
    };

    // The one way to the values, so the guard is applied to getters and setters alike. It is const
    // and still gives write access, because a const `unique_ptr` does not make its object const.
    Values& Current() const { return *_initialized.Checked(_values); }
    // Static, because the property to change is passed in; the guard has already been applied by
    // `Current`.
    static void Switch(std::string_view name, Property<bool>& setting, bool enabled);
    static void Turn(Property<float>& setting, float volume);

    // Null until `InitializeAsync`, which creates the object before it marks the service complete.
    std::unique_ptr<Values> _values;
    Initialization _initialized;
};

} // namespace cafe
