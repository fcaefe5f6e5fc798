#pragma once

#include "Game/Common/View.h"

namespace cafe
{

class BaseUnlockableView;
class Collider;
class ParticleSystem;
class Label;

/// The marked spot on which the hero pays for something, and the reveal of what was bought.
class IUnlockTrigger : public virtual IView
{
public:
    virtual Collider& Trigger() const = 0;
    virtual void PlayUnlockAnim(bool immediately) = 0;
    virtual void UpdatePrice(int price) = 0;
    virtual void HideUnclokedObj() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

class UnlockTrigger final : public View, public virtual IUnlockTrigger
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Collider& Trigger() const override { return *_trigger; }
    void PlayUnlockAnim(bool immediately) override;
    void UpdatePrice(int price) override;
    void HideUnclokedObj() override;
    void Hide() override;
    void Show() override;

private:
    void SetAreaPutEnabled(bool enabled);

    Ref<Label> _priceTextField;
    /// What is revealed. It pops up from nothing unless its scale is exactly 1.
    Ref<SceneObject> _unlockObj;
    /// The element's accept zone. It opens after the pop: a product put down during it would be blown up too.
    Ref<Collider> _areaPut;
    Ref<BaseUnlockableView> _makerView;
    Ref<ParticleSystem> _puff;
    Ref<Collider> _trigger;
    Vec3 _startScale{1};
};

class IUnlockableView : public virtual IView
{
public:
    virtual IUnlockTrigger& GetUnlockTrigger() const = 0;
    /// A blocked zone is in view while it is locked; a table or a machine is not.
    virtual bool IsVisibleWhileLocked() const { return false; }
};

/// Base of the views of tables, plots, pens, machines and blocked zones.
class BaseUnlockableView : public View, public virtual IUnlockableView
{
public:
    void Describe(Fields& fields) override;

    IUnlockTrigger& GetUnlockTrigger() const final { return *_unlockTrigger; }

    /// Kept up only where the trigger names this view as its `_makerView`.
    bool _isUnlocked = false;

private:
    Ref<UnlockTrigger> _unlockTrigger;
};

} // namespace cafe
