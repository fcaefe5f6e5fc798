#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class IJoystick : public virtual Interface
{
public:
    /// At most 1 long; zero while no finger steers or the joystick is switched off.
    virtual Vec2 Input() const = 0;
    virtual void SetActiveState(bool state) = 0;
    virtual bool IsActive() const = 0;
};

} // namespace cafe
