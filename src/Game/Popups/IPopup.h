#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// A layer over the screens: the root component of a scene of its own.
class IPopup : public virtual Interface
{
public:
    virtual int CanvasOrder() const = 0;
    virtual void SetCanvasOrder(int order) = 0;

    virtual Task<> Initialize() = 0;
    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;

    /// The popup asks to be closed; it never hides itself.
    virtual Stream<> OnClosed() const = 0;
};

} // namespace cafe
