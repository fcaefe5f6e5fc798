#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Camera;
class UiRect;
class UnlockObjectHander;

/// The arrow that leads the hero to the next thing to do. It waits at the screen's edge while its target is out of
/// view; during the tutorial it also sits on a target that is in view. The unlock sequencer makes it.
class PointerBrain final : public Component
{
public:
    static inline Event<Vec3> OnSetTarget;
    static inline Event<> OnRemoveTarget;
    /// Points back at what the sequencer offered last.
    static inline Event<> ForceUnlockTarget;
    static inline Event<bool> SetTutorState;

    void Describe(Fields& fields) override;
    void Configure(SceneObject& player, Ref<Camera> camera, UnlockObjectHander& sequencer);

    /// While the tutorial steers the arrow, the sequencer leaves it alone.
    bool IsTutor() const { return _isTutor; }
    /// Zero when there is no target.
    Vec3 TargetPosition() const { return _targetPosition; }

private:
    void Point();

    Ref<UiRect> _pointerTransform;
    /// The margins that it keeps from the screen's edges, in pixels.
    Vec2 _pointerOffset;

    Ref<SceneObject> _playerTransform;
    Ref<Camera> _camera;
    Ref<UnlockObjectHander> _sequencer;
    Vec3 _targetPosition;
    bool _isTutor = false;
};

/// Marks the arrow's object.
class PointerArrow final : public Component
{
};

} // namespace cafe
