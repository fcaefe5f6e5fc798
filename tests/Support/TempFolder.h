/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 * Copying is forbidden, since two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace cafe
{

/// A fresh folder that is removed with all that it holds.
class TempFolder
{
public:
    TempFolder()
    {
        // `mkdtemp` writes the final name over the X's, so it needs a string it can change.
        std::string pattern = (std::filesystem::temp_directory_path() / "cafe-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a temporary folder");
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        // With an error code the removal reports failure without throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace cafe
