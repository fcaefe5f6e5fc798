#pragma once

#include "Game/Core/ActorsController/Staff/Hater/Hater.h"
#include "Game/Core/ActorsController/Staff/StaffUnit.h"

namespace cafe
{

class SequrityView final : public AStaffView
{
public:
    void Describe(Fields& fields) override;

    /// The cloud of a fight, which lasts as long as this does. The guard also leaves in it.
    Ref<ParticleSystem> _particleSystem;
    Ref<Label> debugText;
    /// Fills as its time runs out.
    Ref<Image> _filledImage;

    /// The staff controller sets these two.
    Ref<SceneObject> _haterTransform;
    Vec3 _doorPosition;
};

class ISequrity : public virtual IStaffUnit
{
public:
    /// Drops whatever it is doing and goes after the troublemaker.
    virtual void Chase(IHater& hater) = 0;
};

/// The security guard: it wanders until it is pointed at a troublemaker, and leaves when its time is up, whatever it
/// is doing.
class Sequrity final : public AStaffUnit<ISequrity, SequrityView>
{
public:
    void Init(IActorView& view) override;
    void Init(DisposeAction disposeAction, Vec3 position);
    void InitStates() override;

    void Chase(IHater& hater) override;
    void FightToHater(float duration) const { _hater->Fight(duration); }
    /// False once the troublemaker has gone.
    bool HasHater() const { return _hater && _view->_haterTransform; }

private:
    Ref<IHater> _hater;
};

} // namespace cafe
