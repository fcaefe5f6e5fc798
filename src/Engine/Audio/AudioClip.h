#pragma once

#include "Engine/Assets/Asset.h"

namespace cafe
{

/// An ".ogg" file. Loading reads only its header; the output decodes it when it is played.
class AudioClip final : public Asset
{
public:
    explicit AudioClip(std::filesystem::path file);

    /// In seconds.
    float Length() const { return _length; }
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    float _length;
};

} // namespace cafe
