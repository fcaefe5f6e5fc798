#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace cafe
{

/// Reads an Ogg Vorbis file, mono or stereo, as interleaved 16-bit samples.
class AudioDecoder
{
public:
    /// Throws a `DataError` for any other file.
    explicit AudioDecoder(const std::filesystem::path& file);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// Of all channels together.
    std::size_t SampleCount() const { return _frames * _channels; }
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }

    /// Answers how many samples it wrote: fewer than there is room for only at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Seek(float seconds);

private:
    struct Close
    {
        void operator()(OggVorbis_File* stream) const;
    };

    std::unique_ptr<OggVorbis_File, Close> _stream;
    int _channels = 0;
    int _sampleRate = 0;
    std::size_t _frames = 0;
};

} // namespace cafe
