/*
 * Registers the scene object database as a type, outside its header.
 */
#include "Game/GeneralKit/Data/ScriptableDatabase/SceneObjectDatabase.h"

namespace cafe
{

REGISTER_TYPE(SceneObjectDatabase);

} // namespace cafe
