#pragma once

#include "Engine/Localisation/TranslateWith.h"

namespace cafe
{

/// "Level 3", in the player's language.
inline std::string LevelTitle(int level)
{
    return TranslateWith("level_number", level);
}

} // namespace cafe
