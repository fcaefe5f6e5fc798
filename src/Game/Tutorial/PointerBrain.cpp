/*
 * Wires the pointer's events to its stored target and tutorial flag; removing the target sets the
 * position to zero.
 */
#include "Game/Tutorial/PointerBrain.h"

#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"

namespace cafe
{

REGISTER_TYPE(PointerBrain);

void PointerBrain::Configure(SceneObject& player, Ref<Camera> camera, UnlockObjectHander& sequencer)
{
    _playerTransform = player;
    _camera = std::move(camera);
    _sequencer = sequencer;

    OnSetTarget.Subscribe(*this, [this](Vec3 position) { _targetPosition = position; });
    OnRemoveTarget.Subscribe(*this, [this] { _targetPosition = Vec3(0); });
    // Asks for the position when the event is raised, so it gets the latest unlock at that moment.
    ForceUnlockTarget.Subscribe(*this, [this] { _targetPosition = _sequencer->LastUnlockPosition(); });
    SetTutorState.Subscribe(*this, [this](bool isTutor) { _isTutor = isTutor; });
}

} // namespace cafe
