#pragma once

#include "Engine/Assets/Asset.h"

namespace cafe
{

/// Sources that are turned up and down together. Files name one as "config/mixer#Music".
class AudioMixerGroup final : public Asset
{
public:
    void Describe(Fields& fields) override;

    float Gain() const { return Muted ? 0 : Clamp01(Volume); }

    std::string Name;
    /// The name under which the mixer exposes `Volume`.
    std::string Parameter;
    /// As a slider gives it: 0 or less is silent, 1 or more is full.
    float Volume = 1;
    bool Muted = false;
};

class AudioMixer final : public Asset
{
public:
    /// "config/mixer". Its first group plays every source that names none.
    static AudioMixer& Main();

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    Asset* FindPart(std::string_view name) override;

    AudioMixerGroup& DefaultGroup() const { return *_groups.front(); }

    /// False when no such parameter is exposed.
    bool SetParameter(std::string_view name, float value);
    /// The value as it was set.
    std::optional<float> Parameter(std::string_view name) const;

private:
    AudioMixerGroup* FindGroup(std::string AudioMixerGroup::*key, std::string_view value) const;

    std::vector<Ref<AudioMixerGroup>> _groups;
};

} // namespace cafe
