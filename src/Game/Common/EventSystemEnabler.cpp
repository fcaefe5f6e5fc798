/*
 * At start, activates the object of the referenced event system if `EventSystem::Current` answers
 * none.
 */
#include "Game/Common/EventSystemEnabler.h"

namespace cafe
{

REGISTER_TYPE(EventSystemEnabler);

void EventSystemEnabler::Describe(Fields& fields)
{
    DESCRIBE(fields, _evenSystem);
}

void EventSystemEnabler::OnStart()
{
    if (!EventSystem::Current())
        _evenSystem->Object().SetActive(true);
}

} // namespace cafe
