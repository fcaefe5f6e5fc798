#pragma once

#include "Engine/Localisation/Localisation.h"

namespace cafe
{

/// "Level 3", in the player's language.
inline std::string LevelTitle(int level)
{
    return fmt::format(fmt::runtime(Translate("level_number")), level);
}

} // namespace cafe
