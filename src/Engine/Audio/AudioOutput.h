#pragma once

#include "Engine/Audio/AudioClip.h"

namespace cafe
{

/// One playing of a clip, as it should sound now.
struct Voice
{
    /// New for every `Play`.
    std::uint64_t id = 0;
    const AudioClip* clip = nullptr;
    /// Seconds into the clip.
    float position = 0;
    bool loop = false;
    float gain = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
};

/// The loudspeaker, which a host may hand to the engine with `Engine::Provide`.
class IAudioOutput : public virtual Interface
{
public:
    /// Called once a frame with all that can be heard. A voice that is new starts at its position; one that is no
    /// longer listed stops.
    virtual void Sound(std::span<const Voice> voices) = 0;
};

} // namespace cafe
