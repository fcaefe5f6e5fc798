/*
 * Steers a screen arrow from a single stored world position, which static events set, clear or
 * take from the sequencer. Configure must run first: it supplies the hero and the sequencer and
 * starts the work done in each late frame. There the position is projected, and the arrow is
 * turned, placed, scaled or hidden to suit.
 */
#include "Game/UI/Pointer/PointerBrain.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/UiRect.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"

namespace cafe
{
namespace
{

/// The arrow shrinks once the hero is nearer to the target than this.
constexpr float FullSizeDistance = 10;

} // namespace

REGISTER_TYPE(PointerBrain);
REGISTER_TYPE(PointerArrow);

void PointerBrain::Describe(Fields& fields)
{
    DESCRIBE(fields, _pointerTransform, _pointerOffset);
}

void PointerBrain::Configure(SceneObject& player, Ref<Camera> camera, UnlockObjectHander& sequencer)
{
    _playerTransform = player;
    _camera = std::move(camera);
    _sequencer = sequencer;
    OnSetTarget.Subscribe(*this, [this](Vec3 position) { _targetPosition = position; });
    OnRemoveTarget.Subscribe(*this, [this] { _targetPosition = {}; });
    ForceUnlockTarget.Subscribe(*this, [this] { _targetPosition = _sequencer->LastUnlockPosition(); });
    SetTutorState.Subscribe(*this, [this](bool isTutor) { _isTutor = isTutor; });
    EveryLateFrame().Subscribe(*this, [this] { Point(); });
}

void PointerBrain::Point()
{
    if (!_camera)
        _camera = Camera::Main();
    SceneObject& arrow = _pointerTransform->Object();
    // A zero position stands for no target, so a target exactly at the world's origin is treated
    // as none.
    if (!_camera || Normalized(_targetPosition) == Vec3())
        return arrow.SetActive(false);

    const Vec3 hero = _playerTransform->Position();
    const Vec2 target = _camera->WorldToScreen(_targetPosition);
    const Vec2 way = target - Vec2(_camera->WorldToScreen(hero));
    // The angle runs from the hero to the target on the screen: a hero at (500, 500) and a target
    // at (500, 900) give (0, 400), which is 90 degrees.
    arrow.SetLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(way.y, way.x))}));

    const Vec2 low = _pointerOffset;
    const Vec2 high = Vec2(Engine::Current().ScreenSize.Value()) - _pointerOffset;
    // Both comparisons are strict, so a target exactly on the margin counts as out of view.
    if (glm::all(glm::lessThan(low, target)) && glm::all(glm::lessThan(target, high)))
    {
        if (_isTutor)
            arrow.SetPosition(Vec3(target, 0));
        else
            arrow.SetActive(false);
        return;
    }
    arrow.SetActive(true);
    // With margins of 50 on a 1920 by 1080 screen, a target at (2400, 600) puts the arrow at
    // (1870, 600). Outside the tutorial a hero 4 units away gives it a scale of 0.4, and from 10
    // units on it stays at 1.
    arrow.SetPosition(Vec3(glm::clamp(target, low, high), 0));
    arrow.SetLocalScale(Vec3(_isTutor ? 1 : Clamp01(glm::distance(hero, _targetPosition) / FullSizeDistance)));
}

} // namespace cafe
