/*
 * Points the mesh renderers it finds at this outline, replacing any outline that was set on them
 * before.
 */
#include "Engine/Graphics/Outline.h"

#include "Engine/Graphics/MeshRenderer.h"

namespace cafe
{

REGISTER_TYPE(Outline);

void Outline::Describe(Fields& fields)
{
    DESCRIBE(fields, Color, Width);
}

void Outline::Refresh()
{
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>())
        renderer->OutlinedBy = this;
}

} // namespace cafe
