/*
 * Reads whole files and replaces them by way of a draft, which is written beside the target,
 * synced and then renamed over it. A file found damaged is renamed, not deleted.
 */
#include "Engine/Storage/Files.h"

#include "Engine/Core/Engine.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace cafe::Files
{
namespace
{

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

bool WriteThrough(const std::filesystem::path& path, std::string_view content)
{
    const File file(std::fopen(path.c_str(), "wbe"), &std::fclose);
    // The order matters: fflush hands the buffered bytes to the system, and only then can
    // fdatasync bring them to the disk. Empty content skips fwrite, which would return 0 and look
    // like a failure.
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && ::fdatasync(::fileno(file.get())) == 0;
}

} // namespace

const std::filesystem::path& DataFolder()
{
    return Engine::Current().Settings().dataFolder;
}

std::optional<std::string> Read(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const File stream(error ? nullptr : std::fopen(file.c_str(), "rbe"), &std::fclose);
    if (!stream)
        return std::nullopt;
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, stream.get()) != size)
        return std::nullopt;
    return content;
}

void Replace(const std::filesystem::path& file, std::string_view content)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // Lies in the target's own folder, since a rename cannot cross file systems.
    const std::filesystem::path draft = file.string() + ".draft";
    if (WriteThrough(draft, content) && std::rename(draft.c_str(), file.c_str()) == 0)
        return;
    // Saved first, because std::remove may overwrite errno.
    const int cause = errno;
    std::remove(draft.c_str());
    throw std::system_error(cause, std::generic_category(), fmt::format("Cannot write {}", file.string()));
}

void SetAside(const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::rename(file, file.string() + ".damaged", error);
    Log::Warning("{} is damaged and {}", file.string(), error ? "cannot be moved" : "has been set aside");
}

} // namespace cafe::Files
