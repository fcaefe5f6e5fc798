/*
 * Registers the upgrade tables and finds the hero row closest to a given level.
 */
#include "Game/Core/Updates/UpgradeConfig.h"

namespace cafe
{

REGISTER_TYPE(UpgradeConfig);
REGISTER_TYPE(PlayerUpgradeConfig);
REGISTER_TYPE(LevelsUpgradeConfig);

const PlayerLevel& PlayerUpgradeConfig::NearestRow(int heroLevel) const
{
    if (PlayerLevels.empty())
        ThrowMissingRow(*this, heroLevel);
    const auto gap = [heroLevel](const PlayerLevel& row) {
        return std::abs(std::int64_t{row.Playerlevel} - heroLevel);
    };
    // With rows 1 to 5, level 9 gets row 5. On a tie the earlier row wins.
    return *std::min_element(PlayerLevels.begin(), PlayerLevels.end(),
                             [&](auto& a, auto& b) { return gap(a) < gap(b); });
}

} // namespace cafe
