/*
 * Shows an order's trip from the parked van to the products on the stand. DeliveryAnim loads the
 * products into the van and starts Drive, which plays the "Put" clip on arrival. An event in that
 * clip reaches DeliveryActions, whose OnTrggered makes the view toss the products onto its output
 * points. OnCompleted follows and tells the controller that they can be taken, after which
 * TakeAnim frees a point for each one that leaves.
 */
#include "Game/Core/Cafe/Delivery/DeliveryView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"

namespace cafe
{

namespace
{
constexpr Vec3 ArrivingHeading{0, 90, 0};
constexpr Vec3 LeavingHeading{0, 270, 0};
constexpr float TurnTime = 0.5f;
constexpr float BoxShrinkTime = 0.5f;
constexpr float TossHeight = 1;
constexpr float TossTime = 0.5f;
} // namespace

REGISTER_TYPE(DelivaryAnimator);
REGISTER_TYPE(DeliveryActions);
REGISTER_TYPE(DeliveryView);

void DelivaryAnimator::Describe(Fields& fields)
{
    DESCRIBE(fields, _deliveryTransport, _unloadingPoint, _uploadingPoint, _animator, _productContainer, _productBox);
}

void DelivaryAnimator::PlayDelivaryAnim(float duration, const ProductList& products)
{
    // The van may still be on its way back from the last order.
    Tweens::KillAll(*_deliveryTransport);
    // The last delivery shrank the box to nothing, so its scale is restored while it is hidden.
    _productBox->SetActive(false);
    _productBox->SetLocalScale(Vec3(1));
    for (const ProductPtr& product : products)
    {
        product->ViewTransform().SetParent(_productContainer.Get(), Keep::LocalPose);
        product->ViewTransform().SetLocalPosition({});
    }
    Drive(duration).Detach();
}

Task<> DelivaryAnimator::Drive(float duration)
{
    SceneObject& van = *_deliveryTransport;
    van.SetPosition(_unloadingPoint->Position());
    // The turn is not awaited, so it plays during the first half second of the drive.
    Tweens::LocalRotate(van, ArrivingHeading, TurnTime);
    co_await Tweens::Move(van, _uploadingPoint->Position(), duration).Unscaled();

    _productBox->SetLocalScale(Vec3(1));
    _productBox->SetActive(true);
    Tweens::LocalRotate(van, LeavingHeading, TurnTime);
    _animator->Play("Put");
    // Pulling away gently leaves the box within a throw of the stand.
    Tweens::Move(van, _unloadingPoint->Position(), duration).SetEase(Ease::InOutQuad);
}

void DeliveryActions::Describe(Fields& fields)
{
    DESCRIBE(fields, _box, _particleSystem);
}

void DeliveryActions::OnCreate()
{
    Object().Get<Animator>().OnEvent("OnBoxDelivered").Subscribe(*this, [this] { OnBoxDelivered(); });
}

void DeliveryActions::OnBoxDelivered()
{
    OnTrggered.Raise();
    Tweens::Scale(*_box, 0.0f, BoxShrinkTime);
    _particleSystem->Play();
}

void DeliveryView::Describe(Fields& fields)
{
    DescribeUpgrades(fields);
    DESCRIBE(fields, CoeffAdditionalPrice, deliveryProductsData, CollectTrigger, _delivaryAnim, _delivaryActions,
             _outputPoints, _level);
}

void DeliveryView::OnLoaded()
{
    _productsData.assign(deliveryProductsData.begin(), deliveryProductsData.end());
    _outputs.Reset(_outputPoints);
}

void DeliveryView::Apply(const UpgradeLevel& row)
{
    DelivaryDuration = static_cast<float>(row.Duration);
    DelivaryMaxAmount = row.Capacity;
}

void DeliveryView::DeliveryAnim(ProductList products)
{
    _delivaryAnim->PlayDelivaryAnim(DelivaryDuration, products);
    // First makes this a one-time subscription, so the next box does not toss this order again.
    // The closure owns the list until the box arrives, and takes it after PlayDelivaryAnim has
    // read it.
    _delivaryActions->OnTrggered.First().Subscribe(*this, [this, products = std::move(products)] { Anim(products); });
}

void DeliveryView::Anim(const ProductList& products)
{
    for (const ProductPtr& product : products)
    {
        SceneObject& point = _outputs.Occupy(product);
        SceneObject& object = product->ViewTransform();
        product->Show();
        object.SetParent(&point);
        object.SetRotation({});
        Tweens::Jump(object, point.Position(), TossHeight, TossTime);
    }
    // Raised as soon as the tosses have started, without waiting the half second until they land.
    _delivaryActions->OnCompleted.Raise();
}

void DeliveryView::TakeAnim(const IProduct& product)
{
    // It may be caught in mid-air.
    Tweens::KillAll(product.ViewTransform());
    _outputs.Release(product);
}

} // namespace cafe
