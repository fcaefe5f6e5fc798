#pragma once

#include "Driver/SavedGames.h"
#include "Support/LevelTest.h"

namespace cafe
{

/// For checks that have a short form in the suite, and a long one when the environment has CAFE_LONG=1.
class SoakTest : public LevelTest
{
public:
    template <class T> static T ShortOrLong(T inTheSuite, T inTheLongForm)
    {
        return std::getenv("CAFE_LONG") ? inTheLongForm : inTheSuite;
    }

protected:
    /// From the home screen into a level that is open, wherever the list of levels shows it.
    void GoToLevel(int level);
};

} // namespace cafe
