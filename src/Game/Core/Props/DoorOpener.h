#pragma once

#include "Game/Core/Triggers/ZoneWatch.h"

namespace cafe
{

/// Holds the entrance open while any actor is in the trigger on its own object.
class DoorOpener final : public Component
{
public:
    void Describe(Fields& fields) override;

    void OpenDoors() { _animationDoors.Restart(); }
    void CloseDoors() { _animationDoors.SmoothRewind(); }

private:
    void OnCreate() override;

    Ref<SceneObject> _leftDoor;
    Ref<SceneObject> _rightDoor;
    Tween _animationDoors;
    Owned<AZoneWatch> _actors;
};

} // namespace cafe
