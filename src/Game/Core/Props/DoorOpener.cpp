/*
 * Swings two door leaves apart when the zone watch reports an entry and back when it reports a
 * leave, using one reusable tween for both directions.
 */
#include "Game/Core/Props/DoorOpener.h"

#include "Engine/Physics/Collider.h"
#include "Game/Core/ActorsController/Actor.h"

namespace cafe
{

namespace
{
constexpr float SwingTime = 0.3f;
constexpr Vec3 Swing{0, 90, 0};
} // namespace

REGISTER_TYPE(DoorOpener);

void DoorOpener::Describe(Fields& fields)
{
    DESCRIBE(fields, _leftDoor, _rightDoor);
}

void DoorOpener::OnCreate()
{
    // Join turns the right leaf together with the left, by 90 against -90. The tween is assigned
    // before the subscriptions that play it.
    _animationDoors = Sequence(*this)
                          .Append(Tweens::LocalRotate(*_leftDoor, -Swing, SwingTime))
                          .Join(Tweens::LocalRotate(*_rightDoor, Swing, SwingTime))
                          .Reusable();

    _actors = Own<ZoneWatch<IActorView>>(Object().Get<Collider>());
    _actors->OnEntered.Subscribe(*this, [this] { OpenDoors(); });
    _actors->OnLeft.Subscribe(*this, [this] { CloseDoors(); });
}

} // namespace cafe
