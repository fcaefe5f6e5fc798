#pragma once

#include "Engine/Navigation/NavAgent.h"
#include "Game/Common/StateMachine/StateMachine/StateMachine.h"
#include "Game/Core/ActorsController/Actor.h"

namespace cafe
{

class Animator;
class Image;
class ParticleSystem;

/// What the views of all staff and of the troublemaker have.
class AStaffView : public ABaseActorView
{
public:
    void Describe(Fields& fields) override;

    /// Plays "Idle" or "Walk" from now on, as the agent stands or moves.
    void AnimateWalking();

    Ref<NavAgent> meshAgent;
    Ref<Animator> Anim;
    /// Where it appeared. The staff controller sets it.
    Ref<SceneObject> StartPosition;
};

/// Fills the bar over a temporary unit's head. The tween completes when the unit's time is up.
Tween RunServiceTime(Image& bar);

/// One of those whom the staff controller owns. Disposing of it hands it back to the controller.
class IStaffUnit : public virtual IActor, public virtual IStateMachineHolder, public virtual IDisposable
{
public:
    /// Empty once it has been destroyed.
    virtual Ref<AStaffView> StaffView() const = 0;

    template <class State> void ChangeState() { TryChangeState<State>(); }
};

/// A unit of the kind `IKind`, on a view of the class `TView`. It ends with its view at the latest.
template <class IKind, class TView>
class AStaffUnit : public ABaseActor, public StateMachineHolder, public virtual IKind
{
public:
    using DisposeAction = std::function<void(IKind&)>;

    void Init(IActorView& view) override
    {
        ABaseActor::Init(view);
        _view = dynamic_cast<TView&>(view);
        GetLifetime().EndWith(*_view);
    }

    void SetStartPosition(Vec3 position) override
    {
        ABaseActor::SetStartPosition(position);
        _view->meshAgent->Warp(position);
    }

    void Dispose() final
    {
        if (_disposeAction)
            _disposeAction(*this);
    }

    Ref<AStaffView> StaffView() const final { return _view; }
    TView& GetView() const { return *_view; }
    Vec3 Position() const { return _view->Object().Position(); }
    bool IsNear(Vec3 point, float distance) const { return glm::distance(Position(), point) < distance; }
    NavAgent& Agent() const { return *_view->meshAgent; }

protected:
    /// The end of a temporary unit: it is gone as soon as the puff of its view hides it.
    Task<> Vanish()
    {
        constexpr float PuffTime = 0.25f;
        _view->_particleSystem->Play();
        co_await Delay(PuffTime);
        Dispose();
    }

    DisposeAction _disposeAction;
    Ref<TView> _view;
};

} // namespace cafe
