#pragma once

#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/SaveManager/SaveConfiguration.h"

namespace cafe
{

/// How much of a level has been unlocked, by the saved records of its areas.
struct LevelProgress
{
    static LevelProgress Load(ISaveService& saveService, std::span<const Ref<SaveNameConfig>> areas, int level);

    /// Also true of a level without records.
    bool IsAllUnlocked() const { return unlocked == total; }
    /// What a progress bar shows: half of it is the unlocking, and half the money towards `goal`.
    float Share(int money, int goal) const;

    int unlocked = 0;
    int total = 0;
};

} // namespace cafe
