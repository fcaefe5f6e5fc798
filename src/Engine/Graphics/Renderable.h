#pragma once

#include "Engine/Graphics/Geometry.h"
#include "Engine/Scene/SceneObject.h"

namespace cafe
{

class DrawList;

/// A component that shows something in the world while it is running. It is asked only when a frame is drawn.
class Renderable : public Component
{
public:
    /// Adds what it shows to the list, which does the culling.
    virtual void Draw(DrawList& list) const = 0;
    /// In the object's space.
    virtual Bounds LocalBounds() const = 0;

protected:
    void OnEnable() override;
};

} // namespace cafe
