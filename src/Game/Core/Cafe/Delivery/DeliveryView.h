#pragma once

#include "Game/Core/Cafe/Area.h"
#include "Game/Core/Products/ProductPoints.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Core/Updates/Upgradable.h"

namespace cafe
{

class Animator;

/// Drives the van to the stand and back. It arrives along its parent's x axis.
class DelivaryAnimator final : public Component
{
public:
    void Describe(Fields& fields) override;

    void PlayDelivaryAnim(float duration, const ProductList& products);

private:
    Task<> Drive(float duration);

    Ref<SceneObject> _deliveryTransport;
    /// Where the van is parked, and where it stops at the stand.
    Ref<SceneObject> _unloadingPoint;
    Ref<SceneObject> _uploadingPoint;
    Ref<Animator> _animator;
    Ref<SceneObject> _productContainer;
    Ref<SceneObject> _productBox;
};

/// Sits beside the van's animator, and hands the box over at the right moment of its "Put" clip.
class DeliveryActions final : public Component
{
public:
    void Describe(Fields& fields) override;

    void OnBoxDelivered();

    /// The box is at the stand.
    Event<> OnTrggered;
    /// Its products can be taken.
    Event<> OnCompleted;

private:
    void OnCreate() override;

    Ref<SceneObject> _box;
    Ref<ParticleSystem> _particleSystem;
};

/// The delivery stand in the scene. One without output points sells nothing.
class DeliveryView final : public AreaResponsibilityBaseViewController, public AUpgradable
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    int MaxCount() const { return static_cast<int>(_outputPoints.size()); }
    const ProductDataList& ProductsData() const { return _productsData; }

    /// Sends the van off with these products.
    void DeliveryAnim(ProductList products);
    void TakeAnim(const IProduct& product);

    /// The surcharge, as a share of a product's price.
    float CoeffAdditionalPrice = 0.25f;
    /// Every upgrade level sets these two: the seconds of the drive each way, and the largest order.
    float DelivaryDuration = 0;
    int DelivaryMaxAmount = 2;
    Ref<ProductCollectTrigger> CollectTrigger;
    Ref<DeliveryActions> _delivaryActions;
    /// The number of the level that this scene is, from 1.
    int _level = 1;

private:
    void Apply(const UpgradeLevel& row) override;
    /// Tosses the products from the box onto the stand.
    void Anim(const ProductList& products);

    std::vector<Ref<ProductConfig>> deliveryProductsData;
    Ref<DelivaryAnimator> _delivaryAnim;
    PointList _outputPoints;

    ProductDataList _productsData;
    ProductPoints _outputs;
};

} // namespace cafe
