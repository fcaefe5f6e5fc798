#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cafe::Files
{

/// The folder that keeps the player's data between runs.
const std::filesystem::path& DataFolder();

/// The whole file; nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces a file in one step, making its folder if need be. On failure it throws and the old file is whole.
void Replace(const std::filesystem::path& file, std::string_view content);

/// Moves a damaged file out of the way, keeping it under a name that ends in ".damaged".
void SetAside(const std::filesystem::path& file);

} // namespace cafe::Files
