/*
 * Holds the groups of a mixer and finds them by name or by exposed parameter. Both searches go
 * through one helper, which takes the field to compare as a member pointer and answers the first
 * match. The audio system asks for a group's gain on every update, so a changed volume also
 * reaches voices that are already playing.
 */
#include "Engine/Audio/AudioMixer.h"

namespace cafe
{

REGISTER_TYPE(AudioMixerGroup);
REGISTER_TYPE(AudioMixer);

void AudioMixerGroup::Describe(Fields& fields)
{
    DESCRIBE(fields, Name, Parameter, Volume, Muted);
}

AudioMixer& AudioMixer::Main()
{
    return Assets::Get<AudioMixer>("config/mixer");
}

void AudioMixer::Describe(Fields& fields)
{
    DESCRIBE(fields, _groups);
}

void AudioMixer::OnLoaded()
{
    // `DefaultGroup` takes the first entry without a check, so an empty list must fail here.
    if (_groups.empty())
        throw DataError("a mixer needs a group");
}

Asset* AudioMixer::FindPart(std::string_view name)
{
    return FindGroup(&AudioMixerGroup::Name, name);
}

bool AudioMixer::SetParameter(std::string_view name, float value)
{
    AudioMixerGroup* group = FindGroup(&AudioMixerGroup::Parameter, name);
    if (group)
        group->Volume = value;
    return group != nullptr;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const
{
    const AudioMixerGroup* group = FindGroup(&AudioMixerGroup::Parameter, name);
    // The raw volume, not the gain: 1.5 comes back as 1.5, though it plays as 1.
    return group ? std::optional(group->Volume) : std::nullopt;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string AudioMixerGroup::*key, std::string_view value) const
{
    const auto found =
        std::find_if(_groups.begin(), _groups.end(), [&](auto& group) { return (*group).*key == value; });
    return found == _groups.end() ? nullptr : found->Get();
}

} // namespace cafe
