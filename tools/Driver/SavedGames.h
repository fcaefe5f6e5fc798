#pragma once

#include <limits>
#include <optional>

namespace cafe
{

/// A player's progress at some point of the game, for tests, the benchmark and screenshots to start from. The levels
/// before `level` are completed, and the age has been told.
struct SavedGame
{
    static constexpr int AllSteps = std::numeric_limits<int>::max();

    /// Level 10 with everything unlocked and upgraded, staff hired, and a gate that can never be paid off.
    static SavedGame BusyCafe();

    /// Into the running engine's preference store, before the game is started.
    void Write() const;

    int level = 1;
    /// How many steps of the level's unlock order have been bought.
    int unlockSteps = 0;
    /// The hero, the staff and every prop are at their highest levels.
    bool upgraded = false;
    bool tutorialsSeen = true;
    int money = 0;
    /// More than the gate's price raises that price, for this run only.
    std::optional<int> gateCost;
};

} // namespace cafe
