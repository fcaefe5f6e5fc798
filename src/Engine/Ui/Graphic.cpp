/*
 * Describes the colour and touch blocking that graphics have in common.
 */
#include "Engine/Ui/Graphic.h"

namespace cafe
{

void Graphic::Describe(Fields& fields)
{
    fields.Add("Color", _color);
    DESCRIBE(fields, BlocksTouches);
}

} // namespace cafe
