/*
 * Puts a level's state on its card: completed wins over closed, and a level that is neither shows
 * its rounded progress, where 0.456 becomes 46%.
 */
#include "Game/Screens/LevelGridElementView.h"

#include <cmath>

namespace cafe
{

REGISTER_TYPE(LevelGridElementView);

void LevelGridElementView::UpdateSlidervalue(float value, bool isBlocked, bool isCompleted)
{
    _blocker->SetActive(isBlocked);
    _completedMark->SetActive(isCompleted);
    if (isCompleted)
        procent->SetTerm("level_completed");
    else if (isBlocked)
        procent->SetTerm("level_closed");
    else
        procent->SetText(fmt::format("{}%", std::lrint(value * 100)));
}

} // namespace cafe
