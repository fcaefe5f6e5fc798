/*
 * Registers two empty marker types, which add no fields or behaviour.
 */
#include "Game/Markers.h"

namespace cafe
{

REGISTER_TYPE(PutSpeed);
REGISTER_TYPE(EditorGUiHelper);

} // namespace cafe
