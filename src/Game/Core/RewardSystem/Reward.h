#pragma once

#include "Game/Core/RewardSystem/RewardViews.h"

namespace cafe
{

/// A bonus that has a place in the scene: a logic object bound to one view.
class IRew : public virtual Interface
{
public:
    virtual IRewView& RewView() const = 0;
    virtual void Init(IRewView& view) = 0;
    /// Puts it where it waits while it is not on offer.
    virtual void SetStartPosition(Vec3 position) = 0;
};

class ABaseReward : public virtual IRew, public Owner
{
public:
    IRewView& RewView() const final { return *_rewView; }
    Vec3 StartPosition() const { return _startPosition; }

    void Init(IRewView& view) override { _rewView = view; }
    void SetStartPosition(Vec3 position) override
    {
        _rewView->ViewTransform().SetPosition(position);
        _startPosition = position;
    }

private:
    Ref<IRewView> _rewView;
    Vec3 _startPosition;
};

} // namespace cafe
