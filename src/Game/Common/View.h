#pragma once

#include "Engine/Scene/SceneObject.h"

namespace cafe
{

/// Anything with a place in the scene.
class IView : public virtual Interface
{
public:
    virtual SceneObject& ViewTransform() const = 0;
};

/// Base of the components that are views: their place is their own object.
class View : public Component, public virtual IView
{
public:
    SceneObject& ViewTransform() const override { return Object(); }
};

} // namespace cafe
