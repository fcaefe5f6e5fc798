#pragma once

#include "Support/LevelTest.h"
#include "Support/LongForm.h"

namespace cafe
{

/// The game of a player who has come as far as the first level that has everything: desks, wardrobe, zone and stand.
/// For tests that do harm to the saves. Their long forms run when CAFE_LONG_TESTS is set.
class SavedCafeTest : public LevelTest
{
protected:
    static constexpr int Level = 4;
    static constexpr std::array Areas{"Hall", "Kitchen", "Farm", "Zones"};

    /// Ends the run; the next one finds a copy of `folder` as its data folder, or an empty one.
    void RestartOn(const std::filesystem::path& folder = {});
    /// Copies the data folder as it is at this moment, journal and all, over `folder`.
    static void CopyDataTo(const std::filesystem::path& folder);
};

} // namespace cafe
