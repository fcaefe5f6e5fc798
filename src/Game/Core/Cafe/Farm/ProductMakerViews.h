#pragma once

#include "Game/Core/Cafe/Unlocking/Unlockable.h"
#include "Game/Core/Products/ProductPoints.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Core/Updates/Upgradable.h"

namespace cafe
{

/// A plot or a pen in the scene. It grows products on its spots, and each upgrade level gives it more of them.
class ABaseProductMakerView : public BaseUnlockableView, public AUpgradable
{
public:
    /// A product and its spot.
    struct Crop
    {
        Ref<ProductView> product;
        Ref<SceneObject> spot;
        /// Its way to a new spot after an upgrade.
        Tween move;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Grows the product on the next free spot, waiting for one if it must.
    virtual Task<> MakeAnim(Ref<ProductView> productView) = 0;
    /// Frees the spot of a product that was taken.
    void UpdateQueueProduct(const ProductView& productView);

    int Capacity() const { return static_cast<int>(productStartPoints.size()); }

    /// In seconds. Every upgrade level sets it.
    float MakeDuration = 4;
    Ref<ProductConfig> productConfig;
    /// The spots in use.
    PointList productStartPoints;
    Ref<ProductCollectTrigger> CollectTrigger;
    /// The grown products that wait here, oldest first.
    std::vector<Crop> _occupiedPoints;
    Ref<UnlockTriggerController> _unlockTriggerController;

    /// An upgrade level has been applied.
    Event<> OnUpgraded;
    /// Its pieces have grown and the products are laid out anew.
    Event<> UpgradedObservable;

protected:
    /// Answers the spot once the product is grown and recorded on it.
    Task<Ref<SceneObject>> Grow(Ref<ProductView> productView, bool turnWithSpot);

private:
    void Apply(const UpgradeLevel& row) final;
    void LocalInitQueuePoints();
    void MoveToNextSpot(Crop& crop);
    Ref<SceneObject> TakeSpot();

    /// Spots that upgrades bring into use, first ones first.
    PointList additionalPoints;
    /// The spots of the giant, which replace all others.
    PointList additionalPointsBIG;
    std::deque<Ref<SceneObject>> _queuePoints;
    Crop _growing;
};

/// A plot: things grow by themselves.
class VegetableProductMakerView final : public ABaseProductMakerView
{
public:
    Task<> MakeAnim(Ref<ProductView> productView) override;
};

/// A pen: the animals give one product for every `FeedPerProduct` that they are brought.
class AnimalsProductMaker final : public ABaseProductMakerView, public virtual IAcceptProducts
{
public:
    static constexpr int FeedPerProduct = 2;

    void Describe(Fields& fields) override;
    /// Opens the accept zone for feed.
    void SetUnit();

    Task<> MakeAnim(Ref<ProductView> productView) override;
    /// Uses up the feed for one product; false when there is not enough.
    bool CheckToMakeproduct();

    const ProductList& AcceptedProducts() const override { return _productsForProcessing; }
    Task<> Accept(ProductPtr product) override;
    bool CanAccept(std::string_view productName) const override;
    int MaxCountAcceptedProduct() const override { return static_cast<int>(_inputPoints.size()); }
    const Event<>& OnAccepterChangeValue() const override { return _onAccepterChangeValue; }

    Ref<ProductAcceptTriggerWithProgress> _acceptor;
    /// 1 from the moment that feed is used up until its product starts to grow.
    int QueqeProductsToMakeCount = 0;

private:
    Task<> AcceptAnim(ProductPtr product);

    PointList _inputPoints;
    float _acceptAcceptAniDuration = 0;
    /// Everything else is taken as feed.
    std::vector<Ref<ProductConfig>> excludeProducts;

    ProductList _productsForProcessing;
    Event<> _onAccepterChangeValue;
    /// Feed is eaten in the order in which it came, so the trough's points are simply used in turn.
    std::size_t _nextInputPoint = 0;
};

} // namespace cafe
