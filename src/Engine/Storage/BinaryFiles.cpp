/*
 * Maps plain names to files in one folder, and sends every check, read and write through PathOf,
 * so a refused name throws before the disk is touched.
 */
#include "Engine/Storage/BinaryFiles.h"

#include <fmt/core.h>

namespace cafe::BinaryFiles
{

std::filesystem::path Folder()
{
    return Files::DataFolder() / "GameData";
}

std::filesystem::path PathOf(std::string_view name)
{
    using namespace std::string_view_literals;
    // The literal is a view because a C string would end before its zero byte.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\0"sv) != std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
    return Folder() / name;
}

bool Exists(std::string_view name)
{
    std::error_code missing;
    return std::filesystem::is_regular_file(PathOf(name), missing);
}

std::string ReadBytes(std::string_view name)
{
    if (auto bytes = Files::Read(PathOf(name)))
        return *std::move(bytes);
    throw DataError(fmt::format("cannot read {}", PathOf(name).string()));
}

void WriteBytes(std::string_view name, std::string_view bytes)
{
    Files::Replace(PathOf(name), bytes);
}

} // namespace cafe::BinaryFiles
