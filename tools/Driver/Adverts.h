#pragma once

#include "Driver/Driver.h"

namespace cafe
{

/// Closes the periodic advert if it is on the screen, and answers whether it was. A steering `Thumb` does this by
/// itself.
bool CloseInterstitial(Driver& driver);

bool IsAgeAsked();
/// Drags the age list to that age and confirms it.
void TellAge(Driver& driver, int age);

/// Waits so long that the next touch does not count towards the six quick taps that switch the debug adverts off.
void BreakTapSeries(Driver& driver);

} // namespace cafe
