/*
 * Subscribes the component to the static settings events, which then drive the mixer and its
 * groups.
 */
#include "Game/Envir_ambient/VolumesSetter.h"

namespace cafe
{

REGISTER_TYPE(VolumesSetter);

void VolumesSetter::OnCreate()
{
    OnSetMusicValue.Subscribe(*this, [this](float volume) { SetMusicValue(volume); });
    OnSetSoundValue.Subscribe(*this, [this](float volume) { SetSoundValue(volume); });
    // The event carries enabled, the group stores muted, hence the negation.
    OnSetMusicEnabled.Subscribe(*this, [this](bool enabled) { _musicGroup->Muted = !enabled; });
    OnSetSoundEnabled.Subscribe(*this, [this](bool enabled) { _soundGroup->Muted = !enabled; });
}

} // namespace cafe
