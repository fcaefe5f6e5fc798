#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <map>

namespace cafe
{

/// Plays the engine's voices through OpenAL. Short clips are decoded once and kept; long ones are decoded as they play.
class Speaker final : public IAudioOutput
{
public:
    static constexpr int LoopbackRate = 44100;

    /// The system's default device; null when there is none.
    static std::unique_ptr<Speaker> Open();
    /// A device that plays only into `Listen`.
    static std::unique_ptr<Speaker> OpenLoopback();

    ~Speaker() override;

    void Sound(std::span<const Voice> voices) override;
    /// The next stretch of a loopback device's mix: left in x, right in y.
    std::vector<Vec2> Listen(int frames);

private:
    class Device;
    class Buffer;
    class Channel;

    explicit Speaker(std::unique_ptr<Device> device);

    std::unique_ptr<Channel> Start(const Voice& voice);

    std::unique_ptr<Device> _device;
    std::map<std::string, std::unique_ptr<Buffer>> _shortClips;
    std::map<std::uint64_t, std::unique_ptr<Channel>> _channels;
};

} // namespace cafe
