#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class NextLevelController final : public Owner
{
public:
    /// The level is about to be left, for the next one or for the menu: every controller disposes of its actors.
    static inline Event<> OnNextLevel;
};

} // namespace cafe
