#pragma once

#include "Game/Common/View.h"

namespace cafe
{

/// Marks the view of the hero, a client or one of the staff.
class IActorView : public virtual IView
{
};

/// A character: a logic object bound to one scene view.
class IActor : public virtual Interface
{
public:
    virtual IActorView& ActorView() const = 0;
    virtual void SetStartPosition(Vec3 position) = 0;
    virtual void Init(IActorView& view) = 0;
};

class ABaseActorView : public View, public virtual IActorView
{
};

class ABaseActor : public virtual IActor, public Owner
{
public:
    IActorView& ActorView() const final { return *_actorView; }
    void SetStartPosition(Vec3 position) override { _actorView->ViewTransform().SetPosition(position); }
    void Init(IActorView& view) override { _actorView = view; }

private:
    Ref<IActorView> _actorView;
};

} // namespace cafe
