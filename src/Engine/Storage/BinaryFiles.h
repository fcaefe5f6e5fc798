#pragma once

#include "Engine/Storage/BinaryRecords.h"
#include "Engine/Storage/Files.h"

/// The folder "GameData" in the data folder: one binary record per name. A name that is not a plain file name throws
/// `std::invalid_argument`, so none can lead out of the folder.
namespace cafe::BinaryFiles
{

std::filesystem::path Folder();
std::filesystem::path PathOf(std::string_view name);
bool Exists(std::string_view name);

/// The whole file. Throws a `DataError` when it is missing or cannot be read.
std::string ReadBytes(std::string_view name);
/// Replaces the file in one step, making the folder if need be.
void WriteBytes(std::string_view name, std::string_view bytes);

/// A new record when there is no such file; a `DataError` when it is damaged.
template <Described T> T Read(std::string_view name)
{
    try
    {
        return Exists(name) ? DecodeBinary<T>(ReadBytes(name)) : T{};
    }
    catch (const DataError& error)
    {
        throw error.Within(name);
    }
}

template <Described T> void Write(std::string_view name, const T& record)
{
    WriteBytes(name, EncodeBinary(record));
}

} // namespace cafe::BinaryFiles
