/*
 * Saves levels 1 to 10 as open and completed when the button is clicked.
 */
#include "Game/Core/LevelSettings/UnlockLevels.h"

#include "Game/Core/SaveManager/LevelSaveData.h"

namespace cafe
{

REGISTER_TYPE(UnlockLevels);

void UnlockLevels::Unlock()
{
    constexpr int LevelCount = 10;
    // Writes a fresh record per level without loading the old one.
    for (int level = 1; level <= LevelCount; ++level)
        _saveService->Save(LevelSaveData{.IsOpen = true, .IsCompleted = true}, LevelSaveData::KeyFor(level));
}

void UnlockLevels::OnStart()
{
    _unlock->OnClick().Subscribe(*this, [this] { Unlock(); });
}

} // namespace cafe
