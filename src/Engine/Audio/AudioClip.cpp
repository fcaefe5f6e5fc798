/*
 * Turns ".ogg" files into clips that hold a path and a length but no samples.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDecoder.h"

namespace cafe
{
namespace
{

const bool ImportsOgg =
    Assets::RegisterImporter(".ogg", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
        return std::make_unique<AudioClip>(file);
    });

} // namespace

// The length is read through `_file`, which must therefore stay declared before `_length`.
AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)), _length(AudioDecoder(_file).Length())
{
}

} // namespace cafe
