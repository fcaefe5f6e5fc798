/*
 * Decodes an Ogg Vorbis file through vorbisfile into interleaved 16-bit samples. The constructor
 * opens the stream and refuses what it cannot play. Reading and seeking then move the stream's one
 * position.
 */
#include "Engine/Audio/AudioDecoder.h"

#include "Engine/Storage/Json.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace cafe
{

// `ov_clear` closes the file and frees the decoder's buffers but not the struct itself. This also
// runs when the constructor throws, as `_stream` is built by then.
void AudioDecoder::Close::operator()(OggVorbis_File* stream) const
{
    ov_clear(stream);
    delete stream;
}

AudioDecoder::AudioDecoder(const std::filesystem::path& file) : _stream(new OggVorbis_File{})
{
    if (ov_fopen(file.c_str(), _stream.get()) != 0)
        throw DataError("not an Ogg Vorbis file");
    const vorbis_info& info = *ov_info(_stream.get(), -1);
    const ogg_int64_t frames = ov_pcm_total(_stream.get(), -1);
    if (info.channels > 2 || frames <= 0)
        throw DataError("a sound must be mono or stereo, and not empty");
    _channels = info.channels;
    _sampleRate = static_cast<int>(info.rate);
    // Counted per channel: one second of stereo at 44100 Hz has 44100 frames and a `SampleCount`
    // of 88200.
    _frames = static_cast<std::size_t>(frames);
}

std::size_t AudioDecoder::Read(std::span<std::int16_t> samples)
{
    std::size_t filled = 0;
    while (filled < samples.size())
    {
        const auto room = samples.subspan(filled);
        // One call may fill less than the room offered, so the loop goes on behind what was
        // written. The answer is in bytes: 4096 of them are 2048 samples.
        const long bytes =
            ov_read(_stream.get(), reinterpret_cast<char*>(room.data()), static_cast<int>(room.size_bytes()),
                    std::endian::native == std::endian::big, sizeof(std::int16_t), true, nullptr);
        if (bytes <= 0)
            break;
        filled += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    }
    return filled;
}

void AudioDecoder::Seek(float seconds)
{
    ov_time_seek(_stream.get(), seconds);
}

} // namespace cafe
