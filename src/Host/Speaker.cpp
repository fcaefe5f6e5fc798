/*
 * Plays the engine's voices by keeping one OpenAL source for each voice id. Sound takes the full
 * set of voices that should be heard: it stops those that are missing, updates those it knows and
 * starts the rest. Short clips play from a buffer that is decoded once and shared, while long ones
 * run through a ring of small chunks. The ring is refilled only when Sound is called, so the calls
 * must come more often than the queued chunks run out.
 */
#include "Host/Speaker.h"

#include "Engine/Audio/AudioDecoder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace cafe
{
namespace
{

constexpr float LongestKeptClip = 5;
/// Together nearly a second of stereo, which outlasts the loading of a level.
constexpr int StreamChunks = 10;
// Counts the samples of both channels together: in stereo 4096 per channel, about 0.09 seconds at
// 44100 Hz.
constexpr std::size_t ChunkSamples = 8192;

/// Where there is no sound card, the system's libraries fill the terminal with their search for one.
ALCdevice* OpenDefaultDeviceQuietly()
{
    // A second descriptor for the real error output, which is needed to put it back after dup2 has
    // replaced it.
    const int terminal = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    // The error output belongs to the whole process, so what other threads write during this call
    // is lost too.
    ALCdevice* device = alcOpenDevice(nullptr);
    ::dup2(terminal, STDERR_FILENO);
    ::close(nowhere);
    ::close(terminal);
    return device;
}

} // namespace

/// An open device with its context, which is the current one.
class Speaker::Device
{
public:
    // Takes over the handle. A null handle or a context that cannot be made or made current gives
    // null, and the half-built device then closes whatever it holds.
    static std::unique_ptr<Device> Of(ALCdevice* handle, const ALCint* attributes)
    {
        if (!handle)
            return nullptr;
        auto device = std::make_unique<Device>();
        device->Handle.reset(handle);
        device->_context.reset(alcCreateContext(handle, attributes));
        if (!device->_context || !alcMakeContextCurrent(device->_context.get()))
            return nullptr;
        // The engine has worked out the loudness already.
        alDistanceModel(AL_NONE);
        return device;
    }

    // A context must not be current when it is destroyed. This body runs before the members are
    // released.
    ~Device() { alcMakeContextCurrent(nullptr); }

    // Declared before the context so that it is released after it: a device can be closed only
    // once its contexts are gone.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> Handle{nullptr, &alcCloseDevice};

private:
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context{nullptr, &alcDestroyContext};
};

// Owns one OpenAL buffer. OpenAL refuses to delete a buffer that a source still uses, so the
// sources have to go first.
class Speaker::Buffer
{
public:
    Buffer() { alGenBuffers(1, &Name); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &Name); }

    void Fill(const AudioDecoder& format, std::span<const std::int16_t> samples)
    {
        // OpenAL copies the samples, so the caller's may go right afterwards. Any channel count
        // other than one is taken as stereo.
        alBufferData(Name, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
    }

    ALuint Name = 0;
};

/// The OpenAL source that plays one voice.
class Speaker::Channel
{
public:
    // For a short clip. The buffer is only referred to, so it has to outlive this channel.
    Channel(const Voice& voice, const Buffer& wholeClip) : Channel()
    {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(wholeClip.Name));
        alSourcef(_source, AL_SEC_OFFSET, voice.position);
        Follow(voice);
        alSourcePlay(_source);
    }

    // For a long clip. The first Follow fills the ring and starts the source, so the decoder must
    // be at the voice's position by then. As the delegated constructor has finished, the source is
    // freed even if opening the file throws.
    explicit Channel(const Voice& voice) : Channel()
    {
        _stream = std::make_unique<ChunkRing>(AudioDecoder(voice.clip->File()));
        _stream->decoder.Seek(voice.position);
        Follow(voice);
    }

    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { alDeleteSources(1, &_source); }

    void Follow(const Voice& voice)
    {
        alSourcef(_source, AL_GAIN, voice.gain);
        // Places the voice on a half circle of radius 1 in front of the listener: pan 0 is
        // straight ahead, 1 is fully right, and 0.6 gives a depth of -0.8. The maximum avoids the
        // root of a negative number when pan goes beyond 1.
        alSource3f(_source, AL_POSITION, voice.pan, 0, -std::sqrt(std::max(1 - voice.pan * voice.pan, 0.0f)));
        // A streamed source must not loop by itself, as it would repeat the queued chunks.
        // QueueChunk rewinds the decoder instead.
        if (_stream)
            Refill(voice.loop);
        else
            alSourcei(_source, AL_LOOPING, voice.loop);
    }

private:
    struct ChunkRing
    {
        explicit ChunkRing(AudioDecoder opened) : decoder(std::move(opened)) {}

        AudioDecoder decoder;
        std::array<Buffer, StreamChunks> chunks;
        // The chunk to fill next. When the queue is not full it is one that OpenAL no longer
        // holds.
        int next = 0;
    };

    Channel() { alGenSources(1, &_source); }

    ALint Query(ALenum what) const
    {
        ALint value = 0;
        alGetSourcei(_source, what, &value);
        return value;
    }

    void Refill(bool loop)
    {
        // Asked first: a source that ran dry after its played chunks were counted would play some of them again.
        const bool wasPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
        std::array<ALuint, StreamChunks> played{};
        // The returned names are not needed: chunks finish in the order they were queued, so the
        // ring already knows which are free.
        alSourceUnqueueBuffers(_source, Query(AL_BUFFERS_PROCESSED), played.data());

        ALint queued = Query(AL_BUFFERS_QUEUED);
        // With 3 chunks played, 7 are still queued and 3 are added. It stops early when a clip
        // that does not loop has ended.
        while (queued < StreamChunks && QueueChunk(loop))
            ++queued;
        // Starts a new source, and also one that ran dry because the refill came late. After the
        // end of a clip nothing is queued, and the source stays silent.
        if (!wasPlaying && queued > 0)
            alSourcePlay(_source);
    }

    bool QueueChunk(bool loop)
    {
        std::array<std::int16_t, ChunkSamples> samples;
        std::size_t count = _stream->decoder.Read(samples);
        // Nothing left means the end, so a looping clip starts over. The chunk before it may be
        // shorter than the others.
        if (count == 0 && loop)
        {
            _stream->decoder.Seek(0);
            count = _stream->decoder.Read(samples);
        }
        // Also reached by a looping clip without any samples, which would otherwise keep Refill
        // going forever.
        if (count == 0)
            return false;
        Buffer& chunk = _stream->chunks[_stream->next];
        _stream->next = (_stream->next + 1) % StreamChunks;
        chunk.Fill(_stream->decoder, std::span(samples).first(count));
        alSourceQueueBuffers(_source, 1, &chunk.Name);
        return true;
    }

    ALuint _source = 0;
    // Null when a whole clip is played. The destructor's body deletes the source before this
    // member goes, which frees the chunks for deletion.
    std::unique_ptr<ChunkRing> _stream;
};

std::unique_ptr<Speaker> Speaker::Open()
{
    auto device = Device::Of(OpenDefaultDeviceQuietly(), nullptr);
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<Speaker>(device ? new Speaker(std::move(device)) : nullptr);
}

std::unique_ptr<Speaker> Speaker::OpenLoopback()
{
    // Pairs of floats, which is what lets Listen render straight into Vec2s.
    static constexpr ALCint Format[]{ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     LoopbackRate,
                                     0};
    auto device = Device::Of(alcLoopbackOpenDeviceSOFT(nullptr), Format);
    // Unlike Open, this treats a missing device as an error.
    if (!device)
        throw std::runtime_error("OpenAL has no loopback device");
    return std::unique_ptr<Speaker>(new Speaker(std::move(device)));
}

Speaker::Speaker(std::unique_ptr<Device> device) : _device(std::move(device))
{
}

// Defined here, where the nested classes are complete. Members go in reverse order: channels, then
// the clips they play, then the device.
Speaker::~Speaker() = default;

void Speaker::Sound(std::span<const Voice> voices)
{
    // Removing a channel deletes its source, which cuts the sound at once.
    std::erase_if(_channels, [voices](const auto& channel) {
        return std::none_of(voices.begin(), voices.end(),
                            [&](const Voice& voice) { return voice.id == channel.first; });
    });
    for (const Voice& voice : voices)
    {
        if (const auto found = _channels.find(voice.id); found != _channels.end())
            found->second->Follow(voice);
        else
            _channels.emplace(voice.id, Start(voice));
    }
}

std::unique_ptr<Speaker::Channel> Speaker::Start(const Voice& voice)
{
    if (voice.clip->Length() > LongestKeptClip)
        return std::make_unique<Channel>(voice);

    // Adds an empty entry for a new clip. If decoding throws, the entry stays null and the next
    // voice with this clip tries again.
    std::unique_ptr<Buffer>& kept = _shortClips[voice.clip->File().native()];
    if (!kept)
    {
        AudioDecoder decoder(voice.clip->File());
        std::vector<std::int16_t> samples(decoder.SampleCount());
        // Cuts the buffer to what was really decoded, in case that is less than the announced
        // count.
        samples.resize(decoder.Read(samples));
        kept = std::make_unique<Buffer>();
        kept->Fill(decoder, samples);
    }
    return std::make_unique<Channel>(voice, *kept);
}

// A loopback device moves on only when it is asked for samples, so the frames requested here set
// the pace of playback.
std::vector<Vec2> Speaker::Listen(int frames)
{
    std::vector<Vec2> mix(static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_device->Handle.get(), mix.data(), frames);
    return mix;
}

} // namespace cafe
