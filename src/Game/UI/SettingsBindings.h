#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/Core/Services/ISettingsService.h"

namespace cafe
{

/// Ties controls to the player's settings, both ways, for as long as `lifetime`. Switches and buttons may be absent.
namespace SettingsBindings
{

void Music(Lifetime& lifetime, ISettingsService& settings, const Ref<Slider>& volume, const Ref<Toggle>& enabled);
void Sound(Lifetime& lifetime, ISettingsService& settings, const Ref<Slider>& volume, const Ref<Toggle>& enabled);
void Vibration(Lifetime& lifetime, ISettingsService& settings, const Ref<Toggle>& enabled);
void Language(Lifetime& lifetime, ISettingsService& settings, const Ref<Label>& title, const Ref<Button>& previous,
              const Ref<Button>& next);

} // namespace SettingsBindings

} // namespace cafe
