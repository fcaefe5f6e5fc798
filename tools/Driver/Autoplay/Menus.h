#pragma once

#include "Driver/Autoplay/Hands.h"

namespace cafe::Autoplay
{

/// Takes one step through whatever keeps the player from the hero: a menu, a panel, a message, an offer or an advert.
/// From the menu it heads for the furthest open level up to `lastLevel`.
void GetPastTheScreen(Hands& hands, int lastLevel);

} // namespace cafe::Autoplay
