/*
 * Copies the path and bytes of the regular files in the binary save folder into one pack there,
 * and writes them back from it by name.
 */
#include "Game/Core/SaveManager/SaveComparer.h"

#include "Engine/Storage/BinaryFiles.h"

namespace cafe
{

REGISTER_TYPE(SaveComparer);

void SaveComparer::PackAllSavedFiles(std::string_view filename)
{
    BinaryFilesList pack;
    // Iterating over a folder that does not exist would throw.
    std::filesystem::create_directories(BinaryFiles::Folder());
    for (const auto& file : std::filesystem::directory_iterator(BinaryFiles::Folder()))
    {
        // The pack itself is left out, or each new one would contain the one before.
        const std::string name = file.path().filename();
        if (file.is_regular_file() && name != filename)
            pack.Files.push_back({file.path(), {ReadFileBytes(name)}});
    }
    // Directory iteration has no fixed order; sorting makes the same files give the same pack.
    std::ranges::sort(pack.Files, {}, &BinaryFilesContainer::Filename);
    BinaryFiles::Write(filename, pack);
}

void SaveComparer::UnpackAllSavedFiles(std::string_view filename)
{
    const auto pack = BinaryFiles::Read<BinaryFilesList>(filename);
    for (const BinaryFilesContainer& file : pack.Files)
        WriteFileBytes(std::filesystem::path(file.Filename).filename().string(), file.Data.bytes);
}

std::string SaveComparer::ReadFileBytes(std::string_view filename)
{
    return BinaryFiles::ReadBytes(filename);
}

void SaveComparer::WriteFileBytes(std::string_view filename, std::string_view bytes)
{
    BinaryFiles::WriteBytes(filename, bytes);
}

} // namespace cafe
