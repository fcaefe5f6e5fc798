#pragma once

#include "Game/Screens/IUiScreen.h"

namespace cafe
{

/// The heads-up layer over the cafe. Other in-game screens open only while this one is current, and return to it.
class IMainGameModeScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnBackRequested() const = 0;
};

} // namespace cafe
