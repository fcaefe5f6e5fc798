/*
 * Links each control to its setting in two directions: a changed setting moves the control, and a
 * moved control calls the setter. The first direction uses the setters without notification, so a
 * change does not echo back. The callbacks hold the settings service by reference, so it must
 * outlive the lifetime passed in.
 */
#include "Game/UI/SettingsBindings.h"

#include "Engine/Localisation/Localisation.h"

namespace cafe
{

namespace
{

// The slider is required here, unlike the switch below. Its value is passed to the setter once
// during binding, before its own change handler is attached.
void Bind(Lifetime& lifetime, const Ref<Slider>& slider, const Property<float>& setting, const Handler<float>& set)
{
    setting.Subscribe(lifetime, [slider](float value) { slider->SetValueWithoutNotify(value); });
    set(slider->Value());
    slider->OnValueChanged.Subscribe(lifetime, set);
}

void Bind(Lifetime& lifetime, const Ref<Toggle>& toggle, const Property<bool>& setting, const Handler<bool>& set)
{
    // A missing switch ends the binding before anything is subscribed, so callers may pass null.
    if (!toggle)
        return;
    setting.Subscribe(lifetime, [toggle](bool on) { toggle->SetOnWithoutNotify(on); });
    toggle->OnValueChanged.Subscribe(lifetime, set);
}

} // namespace

void SettingsBindings::Music(Lifetime& lifetime, ISettingsService& settings, const Ref<Slider>& volume,
                             const Ref<Toggle>& enabled)
{
    Bind(lifetime, volume, settings.MusicVolume(), [&settings](float value) { settings.SetMusicVolume(value); });
    Bind(lifetime, enabled, settings.MusicEnabled(), [&settings](bool on) { settings.SetMusicEnabled(on); });
}

void SettingsBindings::Sound(Lifetime& lifetime, ISettingsService& settings, const Ref<Slider>& volume,
                             const Ref<Toggle>& enabled)
{
    Bind(lifetime, volume, settings.SoundVolume(), [&settings](float value) { settings.SetSoundVolume(value); });
    Bind(lifetime, enabled, settings.SoundEnabled(), [&settings](bool on) { settings.SetSoundEnabled(on); });
}

void SettingsBindings::Vibration(Lifetime& lifetime, ISettingsService& settings, const Ref<Toggle>& enabled)
{
    Bind(lifetime, enabled, settings.VibrationEnabled(), [&settings](bool on) { settings.SetVibrationEnabled(on); });
}

void SettingsBindings::Language(Lifetime& lifetime, ISettingsService& settings, const Ref<Label>& title,
                                const Ref<Button>& previous, const Ref<Button>& next)
{
    // The title's key is built from the current language: a language called en looks up
    // language_en.
    const auto showTitle = [title] { title->SetText(Translate("language_" + Localisation::Get().Language())); };
    // Shown once by hand, as the subscription below serves later changes. The buttons do not touch
    // the title; it follows the localisation's own event.
    showTitle();
    Localisation::Get().OnChanged.Subscribe(lifetime, showTitle);
    if (previous)
        previous->OnClick().Subscribe(lifetime, [&settings] { settings.SetPreviousLanguage(); });
    if (next)
        next->OnClick().Subscribe(lifetime, [&settings] { settings.SetNextLanguage(); });
}

} // namespace cafe
