#pragma once

#include "Engine/Engine.h"
#include "Game/Common/View.h"

namespace cafe
{

class Animator;

/// A figure that stands at a machine and works while it cooks.
class BaseWorkerAnimator : public Component
{
public:
    virtual void PlayAnim() = 0;
    virtual void StopAnim() = 0;
};

/// Turns to the machine to work, and back again afterwards.
class FluidMakeWorker final : public BaseWorkerAnimator
{
public:
    void Describe(Fields& fields) override;

    void PlayAnim() override;
    void StopAnim() override;

private:
    void OnEnable() override;
    void TurnTo(Quat rotation);

    /// Faces the way that the figure does at work.
    Ref<SceneObject> _point;
    Ref<Animator> _animator;
    Quat _startRot;
    Tween _turn;
};

class ABaseWorkerView : public View
{
public:
    Ref<Animator> animator;

protected:
    ABaseWorkerView() = default;
};

} // namespace cafe
