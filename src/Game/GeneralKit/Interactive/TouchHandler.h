#pragma once

#include "Engine/Reactive/Event.h"
#include "Engine/Scene/Component.h"

namespace cafe
{

/// Turns presses into a held flag, flags that last for one frame, and two streams. A subclass supplies the presses.
class TouchHandler : public Component
{
public:
    bool GetTouch() const { return _touchDown; }
    bool GetTouchDown() const { return _touchDownThisFrame; }
    bool GetTouchUp() const { return _touchUpThisFrame; }

    Stream<> OnTouchDown() const { return _onTouchDown; }
    Stream<> OnTouchUp() const { return _onTouchUp; }

protected:
    void OnEnable() override;

    /// Each is ignored when it would change nothing.
    void TouchDown();
    void TouchUp();

private:
    Event<> _onTouchDown;
    Event<> _onTouchUp;
    bool _touchDown = false;
    bool _touchDownThisFrame = false;
    bool _touchUpThisFrame = false;
};

} // namespace cafe
