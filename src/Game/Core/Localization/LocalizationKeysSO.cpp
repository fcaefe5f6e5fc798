/*
 * Registers the asset of client lines and describes its five lists of terms to the engine.
 */
#include "Game/Core/Localization/LocalizationKeysSO.h"

namespace cafe
{

REGISTER_TYPE(LocalizationKeysSO);

void LocalizationKeysSO::Describe(Fields& fields)
{
    DESCRIBE(fields, _clientReplicsKeys, _vipClientReplicsCheckOut, _vipClientReplicsWhenServised,
             _vipClientReplicsOutOfTimer, _vipClientReplicsHalfTimer);
}

} // namespace cafe
