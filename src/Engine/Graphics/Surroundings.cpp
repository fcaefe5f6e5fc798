/*
 * Adds each sun and see-through sphere to its list in `Graphics` when enabled, passing
 * `WhileEnabled()` to bound its stay there.
 */
#include "Engine/Graphics/Surroundings.h"

#include "Engine/Graphics/Graphics.h"

namespace cafe
{

REGISTER_TYPE(Sunlight);
REGISTER_TYPE(SeeThroughSphere);

void Lighting::Describe(Fields& fields)
{
    DESCRIBE(fields, Direction, Sun, Sky, Ground);
}

void Sunlight::OnEnable()
{
    Graphics::Get().Suns.Add(WhileEnabled(), *this);
}

void SeeThroughSphere::OnEnable()
{
    Graphics::Get().SeeThroughSpheres.Add(WhileEnabled(), *this);
}

} // namespace cafe
