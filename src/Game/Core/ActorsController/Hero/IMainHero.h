/*
 * Gives access to the hero as an actor with its view.
 */
#pragma once

#include "Game/Core/ActorsController/Hero/MainHeroView.h"

namespace cafe
{

class IMainHero : public virtual IActor
{
public:
    virtual MainHeroView& GetMainHeroView() const = 0;
};

} // namespace cafe
