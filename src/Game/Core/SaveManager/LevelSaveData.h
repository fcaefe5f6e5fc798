#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// How far the player has come with one level. Without a record only the first level is open.
struct LevelSaveData
{
    static std::string KeyFor(int level) { return fmt::format("LevelSaveData{}", level); }

    void Describe(Fields& fields) { DESCRIBE(fields, IsOpen, IsCompleted, Price); }

    bool IsOpen = false;
    bool IsCompleted = false;
    int Price = 0;
};

} // namespace cafe
