#include "Support/SavedCafeTest.h"

#include "Engine/Storage/Files.h"

namespace cafe
{
namespace
{

void CopyOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::remove_all(to);
    if (!from.empty())
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

} // namespace

void SavedCafeTest::RestartOn(const std::filesystem::path& folder)
{
    // A run that has not started the game holds no save open.
    Restart();
    CopyOver(folder, Files::DataFolder());
    Restart();
}

void SavedCafeTest::CopyDataTo(const std::filesystem::path& folder)
{
    CopyOver(Files::DataFolder(), folder);
}

} // namespace cafe
