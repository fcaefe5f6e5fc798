#pragma once

#include "Driver/SavedGames.h"
#include "Support/LevelTest.h"
#include "Support/LongForm.h"

namespace cafe
{

/// For checks that have a short form in the suite, and a long one when the environment has CAFE_LONG_TESTS=1.
class SoakTest : public LevelTest
{
public:
    template <class T> static T ShortOrLong(T inTheSuite, T inTheLongForm)
    {
        return IsLongForm() ? inTheLongForm : inTheSuite;
    }

protected:
    /// From the home screen into a level that is open, wherever the list of levels shows it.
    void GoToLevel(int level);
};

} // namespace cafe
