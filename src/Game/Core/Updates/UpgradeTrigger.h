#pragma once

#include "Game/Common/View.h"
#include "Game/Core/Updates/Upgradable.h"

namespace cafe
{

class ABaseProductMakerView;
class Collider;

class IUpgradeTrigger : public virtual IView
{
public:
    /// Null for a zone that belongs to no prop.
    virtual IUpgradable* Upgradable() const = 0;
    virtual Collider& Trigger() const = 0;
    virtual void PlayUpgradeAnim(bool immediately) = 0;
    virtual void UpdatePrice(int price) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// Grows a plot or a pen by one piece for each upgrade level. It is also the base of the zones that sell upgrades.
class UpgradeTrigger : public View, public virtual IUpgradeTrigger
{
public:
    void Describe(Fields& fields) override;

    IUpgradable* Upgradable() const final;
    Collider& Trigger() const final { return *_trigger; }
    /// The pieces always take `_animSpeed` to grow.
    void PlayUpgradeAnim(bool immediately) final;
    void UpdatePrice(int) final {}
    void Hide() override;
    void Show() final {}
    void HideUpgradeObj() { Object().SetActive(false); }

    /// Whether the prop has reached the last level, and that level is a giant.
    bool IsGiantNow() const;

    /// In seconds.
    float _animSpeed = 0;

private:
    void PopIn(SceneObject& piece, Vec3 scale) const;
    void ReplaceByGiant(int pieces);

    Ref<ABaseProductMakerView> UpgradeView;
    Ref<Collider> _trigger;
    /// One for each upgrade level.
    std::vector<Ref<SceneObject>> _upgradetObjs;
    /// The last level replaces all pieces by its own, at twice the size.
    bool _isGigant = false;
};

/// A zone in which the hero opens an upgrade screen. It shrinks away when hidden.
class AUpgradeZoneTrigger : public UpgradeTrigger
{
public:
    void Hide() final;
};

class UpgradePlayerTrigger final : public AUpgradeZoneTrigger
{
};

class UpgradePropsTrigger final : public AUpgradeZoneTrigger
{
};

/// The zone in front of the wardrobe.
class HatTrigger final : public UpgradeTrigger
{
};

} // namespace cafe
