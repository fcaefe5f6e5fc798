#include "Support/SavedCafeTest.h"

#include "Engine/Storage/Files.h"
#include "Game/Core/Cafe/Unlocking/UnlockData.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/SaveManager/LevelSaveData.h"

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

void SavedCafeTest::BuildCafe(int level, int leftLocked)
{
    EnterLevelFromHome(level);
    RunFor(3);
    LeaveForMenu();

    auto& saves = Running::Get<ISaveService>();
    for (const char* area : Areas)
    {
        const std::string key = fmt::format("{}{}", area, level);
        auto record = saves.Load<SaveUnlockData>(key);
        for (int i = 0; i < std::ssize(record.UnlockDatas) - leftLocked; ++i)
            record.UnlockDatas[i].Unlock();
        saves.Save(record, key);
    }
}

void SavedCafeTest::StoreTheWayHere()
{
    for (int level = 1; level <= Level; ++level)
        Store(LevelSaveData::KeyFor(level), R"({"IsOpen":true,"IsCompleted":false,"Price":0})");
    StoreTutorialsAsSeen();
}

} // namespace cafe
