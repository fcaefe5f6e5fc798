#pragma once

#include "Engine/Engine.h"
#include "Engine/Storage/BinaryRecords.h"

namespace cafe
{

struct BinaryFilesContainer
{
    void Describe(Fields& fields) { DESCRIBE(fields, Filename, Data); }

    /// The full path that the file had when it was packed.
    std::string Filename;
    ByteArray Data;
};

struct BinaryFilesList
{
    void Describe(Fields& fields) { DESCRIBE(fields, Files); }

    std::vector<BinaryFilesContainer> Files;
};

/// Packs the binary saves into one file and restores them. It touches only files directly inside their folder.
class SaveComparer final : public Component
{
public:
    static void PackAllSavedFiles(std::string_view filename);
    /// Each file goes back under its own name, wherever the pack says that it came from.
    static void UnpackAllSavedFiles(std::string_view filename);
    static std::string ReadFileBytes(std::string_view filename);
    static void WriteFileBytes(std::string_view filename, std::string_view bytes);
};

} // namespace cafe
