/*
 * Filters the object's raised pointer events down to the one action a subscriber asks for.
 */
#include "Engine/Ui/Pointer.h"

namespace cafe
{

REGISTER_TYPE(PointerEvents);

Stream<PointerEvent> PointerEvents::On(PointerAction action) const
{
    return Removable(_event, _listeners).Where([action](const PointerEvent& event) { return event.action == action; });
}

} // namespace cafe
