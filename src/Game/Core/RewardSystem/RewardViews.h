#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Game/Common/View.h"

namespace cafe
{

class ParticleSystem;
class UpgradePriceConfig;

/// The part of a reward point that the hero steps on. It grows and shrinks together with the point's marker.
class IRewardTrigger : public virtual IView
{
public:
    virtual Collider& GetTrigger() const = 0;
    virtual void Show() = 0;
    /// Ends when the point is out of sight.
    virtual Task<> Hide() = 0;
    /// Shrinks away with the reward effect instead.
    virtual void PlayRewardAnim() = 0;
};

class RewardTrigger final : public View, public virtual IRewardTrigger
{
public:
    void Describe(Fields& fields) override;

    Collider& GetTrigger() const override { return *Trigger; }
    void Show() override;
    Task<> Hide() override;
    void PlayRewardAnim() override;

    Ref<Collider> Trigger;

private:
    Tween Resize(float triggerScale, float markerScale, float seconds);

    Ref<SceneObject> _rewardVisualObject;
    Ref<ParticleSystem> _rewardParticleSystem;
    Ref<ParticleSystem> _openParticleSystem;
    /// Of the marker, while it is shown.
    float _scale = 1;

    Tween _resize;
};

class IRewView : public virtual IView
{
};

/// The class of a point's view is what tells the kinds of reward apart.
class ABaseRewardedPointView : public View, public virtual IRewView
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, trigger, _keyMessage, _keyLabel); }

    /// The offer's texts, translated.
    std::string OfferMessage() const;
    std::string OfferLabel() const;

    Ref<RewardTrigger> trigger;

private:
    std::string _keyMessage;
    std::string _keyLabel;
};

class WaiterRewardView final : public ABaseRewardedPointView
{
};

class SequrityRewardView final : public ABaseRewardedPointView
{
};

/// Its message has "{0}" for the amount.
class MoneyRewardView final : public ABaseRewardedPointView
{
public:
    void Describe(Fields& fields) override;

    /// Enough for two new machines or plots.
    int AmountAt(int level) const;

    Ref<UpgradePriceConfig> conf;
};

class ProductRewardView final : public ABaseRewardedPointView
{
public:
    void Describe(Fields& fields) override;

    void Display(SceneObject& product) const;

private:
    Ref<SceneObject> _productParent;
};

} // namespace cafe
