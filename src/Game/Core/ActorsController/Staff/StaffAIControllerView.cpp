/*
 * Registers the staff view and its config assets with the engine, and names the fields by which
 * the view and the settings are described.
 */
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"

namespace cafe
{

REGISTER_TYPE(SlowWaiterConfig);
REGISTER_TYPE(HelpersConfig);
REGISTER_TYPE(StaffAiControllerSettings);
REGISTER_TYPE(StaffAIControllerView);

void StaffAiControllerSettings::Describe(Fields& fields)
{
    DESCRIBE(fields, Capacity, SlowWaiters, Helpers);
}

void StaffAIControllerView::Describe(Fields& fields)
{
    // The static events are not listed, as they belong to no single view.
    DESCRIBE(fields, SpawnPoint, SpawnHaterPoint, SpawnSequrotyPoint, ExitDoorPosition, DefaultCafeState, settings);
}

} // namespace cafe
