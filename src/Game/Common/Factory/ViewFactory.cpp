/*
 * Clones the scene object behind a view template. The clone gets no parent, so a callback gives it
 * the template's position and rotation.
 */
#include "Game/Common/Factory/ViewFactory.h"

namespace cafe
{

IView* ViewFactory::Create(const IView& pfb)
{
    return CloneObject(pfb).Find<IView>();
}

SceneObject& ViewFactory::CloneObject(const IView& pfb)
{
    const SceneObject& original = pfb.ViewTransform();
    return original.Clone(nullptr, [&original](SceneObject& clone) {
        clone.SetPosition(original.Position());
        clone.SetRotation(original.Rotation());
    });
}

} // namespace cafe
