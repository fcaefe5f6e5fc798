/*
 * Animates the trigger and marker of a reward point and supplies the texts, amounts and product
 * placement that an offer needs. Both objects are scaled through one shared tween, so a later
 * Show, Hide or PlayRewardAnim replaces the one still running. The point views share a base that
 * translates two stored keys; the money and product views add their own fields to its description.
 */
#include "Game/Core/RewardSystem/RewardViews.h"

#include "Engine/Localisation/Localisation.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{

REGISTER_TYPE(RewardTrigger);
REGISTER_TYPE(WaiterRewardView);
REGISTER_TYPE(SequrityRewardView);
REGISTER_TYPE(MoneyRewardView);
REGISTER_TYPE(ProductRewardView);

namespace
{
constexpr float ShownTriggerScale = 0.2f;
constexpr float GrowTime = 0.5f;
constexpr float ShrinkTime = 1;
constexpr float EffectTime = 0.25f;
constexpr float ProductHeight = 0.25f;
} // namespace

void RewardTrigger::Describe(Fields& fields)
{
    DESCRIBE(fields, Trigger, _rewardVisualObject, _rewardParticleSystem, _openParticleSystem, _scale);
}

void RewardTrigger::Show()
{
    Resize(ShownTriggerScale, _scale, GrowTime);
    _openParticleSystem->Play();
}

// The effect starts only when the shrinking has ended, and the task waits for it too: 1 + 0.25 =
// 1.25 seconds pass before the caller goes on.
Task<> RewardTrigger::Hide()
{
    co_await Resize(0, 0, ShrinkTime);
    _openParticleSystem->Play();
    co_await Delay(EffectTime);
}

void RewardTrigger::PlayRewardAnim()
{
    Resize(0, 0, ShrinkTime).OnComplete(*this, [this] { _rewardParticleSystem->Play(); });
}

Tween RewardTrigger::Resize(float triggerScale, float markerScale, float seconds)
{
    // Left running, the earlier tween would go on scaling the same two objects against the new
    // one.
    _resize.Kill();
    Sequence both(Object());
    both.Append(Tweens::Scale(Object(), triggerScale, seconds))
        .Join(Tweens::Scale(*_rewardVisualObject, markerScale, seconds));
    return _resize = both;
}

std::string ABaseRewardedPointView::OfferMessage() const
{
    return Translate(_keyMessage);
}

std::string ABaseRewardedPointView::OfferLabel() const
{
    return Translate(_keyLabel);
}

void MoneyRewardView::Describe(Fields& fields)
{
    ABaseRewardedPointView::Describe(fields);
    DESCRIBE(fields, conf);
}

int MoneyRewardView::AmountAt(int level) const
{
    // A price of 150 at this level gives 300.
    return 2 * conf->BuyPriceAt(level);
}

void ProductRewardView::Describe(Fields& fields)
{
    ABaseRewardedPointView::Describe(fields);
    DESCRIBE(fields, _productParent);
}

void ProductRewardView::Display(SceneObject& product) const
{
    // In local terms, since the marker may have no size just now.
    product.SetParent(_productParent.Get(), Keep::LocalPose);
    // Replaces the position and scale that the product kept from its former parent; its rotation
    // is left alone.
    product.SetLocalPosition(Axis::Up * ProductHeight);
    product.SetLocalScale(Vec3(1));
}

} // namespace cafe
