/*
 * Registers the price table's type and describes its rows.
 */
#include "Game/PriceLevelData.h"

namespace cafe
{

REGISTER_TYPE(PriceLevelData);

void PriceLevelData::Describe(Fields& fields)
{
    DESCRIBE(fields, Data);
}

} // namespace cafe
