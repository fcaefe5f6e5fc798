/*
 * Grows products on spots in the scene and keeps track of which spots are free. Grow takes a spot
 * from _queuePoints, holds the product in _growing while it scales up, then moves it to
 * _occupiedPoints; UpdateQueueProduct returns the spot when the product is taken. Apply brings in
 * the spots of an upgrade level, and after the pieces' animation LocalInitQueuePoints deals the
 * spots out anew. A plot grows without further conditions, while a pen collects feed through
 * Accept and uses it up in CheckToMakeproduct.
 */
#include "Game/Core/Cafe/Farm/ProductMakerViews.h"

#include "Game/Core/Updates/UpgradeTrigger.h"

namespace cafe
{

namespace
{
constexpr float RelayTime = 0.5f;
}

REGISTER_TYPE(VegetableProductMakerView);
REGISTER_TYPE(AnimalsProductMaker);

void ABaseProductMakerView::Describe(Fields& fields)
{
    BaseUnlockableView::Describe(fields);
    DescribeUpgrades(fields);
    DESCRIBE(fields, productConfig, productStartPoints, additionalPoints, additionalPointsBIG, CollectTrigger);
}

void ABaseProductMakerView::OnLoaded()
{
    if (!productConfig || !CollectTrigger || !GetUpgradeTrigger())
        throw DataError("a plot or a pen needs a product, a collect zone and an upgrade trigger");
}

Task<Ref<SceneObject>> ABaseProductMakerView::Grow(Ref<ProductView> productView, bool turnWithSpot)
{
    SceneObject& product = productView->Object();
    product.SetLocalScale(Vec3(0));
    co_await WaitUntil([this] { return !_queuePoints.empty(); });

    // Recorded here so that an upgrade during the growth can find the product and move it to
    // another spot.
    _growing = {productView, TakeSpot(), {}};
    product.SetPosition(_growing.spot->Position());
    if (turnWithSpot)
        product.SetRotation(_growing.spot->Rotation());
    const Tween growth = Tweens::Scale(product, 1.0f, MakeDuration);
    co_await Delay(MakeDuration);

    // Tween and delay have the same length, so this makes sure that the product has its full size
    // before it counts as grown.
    growth.KillWithCompletion();
    // The answer is the spot held now, which an upgrade may have changed since the growth began.
    co_return _occupiedPoints.emplace_back(std::exchange(_growing, {})).spot;
}

Ref<SceneObject> ABaseProductMakerView::TakeSpot()
{
    Ref<SceneObject> spot = _queuePoints.front();
    _queuePoints.pop_front();
    return spot;
}

void ABaseProductMakerView::UpdateQueueProduct(const ProductView& productView)
{
    const auto crop =
        std::ranges::find_if(_occupiedPoints, [&](const Crop& other) { return other.product.Get() == &productView; });
    if (crop == _occupiedPoints.end())
        return;

    crop->move.Kill();
    // A giant has no use for the spots that it replaced.
    if (std::ranges::count(productStartPoints, crop->spot) > 0)
        _queuePoints.push_back(crop->spot);
    _occupiedPoints.erase(crop);
}

void ABaseProductMakerView::Apply(const UpgradeLevel& row)
{
    UpgradeTrigger& pieces = *GetUpgradeTrigger();
    MakeDuration = static_cast<float>(row.Duration);
    pieces.PlayUpgradeAnim(false);

    if (pieces.IsGiantNow())
    {
        productStartPoints = additionalPointsBIG;
    }
    else
    {
        // With 2 spots in use, 5 in reserve and a row capacity of 4, 2 move over and 3 stay in
        // reserve. A capacity no higher than the present one moves none.
        const int added = std::clamp(row.Capacity - Capacity(), 0, static_cast<int>(additionalPoints.size()));
        const auto firstLeft = additionalPoints.begin() + added;
        productStartPoints.insert(productStartPoints.end(), additionalPoints.begin(), firstLeft);
        additionalPoints.erase(additionalPoints.begin(), firstLeft);
    }
    // With nothing to move, as at the start of a level, the spots need not wait for the pieces.
    if (_occupiedPoints.empty() && !_growing.product)
        _queuePoints.assign(productStartPoints.begin(), productStartPoints.end());

    CollectTrigger->ShowCapacity(Capacity());
    CollectTrigger->ShowIdle();
    OnUpgraded.Raise();
    Delay(pieces._animSpeed).Subscribe(*this, [this] { LocalInitQueuePoints(); });
}

void ABaseProductMakerView::LocalInitQueuePoints()
{
    // The spots in use all go back in the queue, and the products then take theirs from the front.
    // With spots A to D, one product growing on C and one grown, the grown one gets A, leaving B
    // and D free.
    _queuePoints.assign(productStartPoints.begin(), productStartPoints.end());
    // What is growing keeps its spot, unless that is gone.
    if (_growing.product && std::erase(_queuePoints, _growing.spot) == 0)
        MoveToNextSpot(_growing);
    for (Crop& crop : _occupiedPoints)
    {
        MoveToNextSpot(crop);
        crop.product->Object().SetLocalScale(Vec3(1));
    }
    UpgradedObservable.Raise();
}

void ABaseProductMakerView::MoveToNextSpot(Crop& crop)
{
    // A giant can have fewer spots than there are products waiting; those left over stay where
    // they are.
    if (_queuePoints.empty())
        return;
    crop.spot = TakeSpot();
    crop.move.Kill();
    crop.move = Tweens::Move(crop.product->Object(), crop.spot->Position(), RelayTime);
}

Task<> VegetableProductMakerView::MakeAnim(Ref<ProductView> productView)
{
    const Ref<SceneObject> spot = co_await Grow(productView, false);
    productView->Object().SetParent(spot.Get());
}

void AnimalsProductMaker::Describe(Fields& fields)
{
    ABaseProductMakerView::Describe(fields);
    DESCRIBE(fields, _acceptor, _inputPoints, _acceptAcceptAniDuration, excludeProducts);
}

void AnimalsProductMaker::SetUnit()
{
    _acceptor->SetProductAccepter(*this);
    _acceptor->ShowCapacity(MaxCountAcceptedProduct());
}

Task<> AnimalsProductMaker::MakeAnim(Ref<ProductView> productView)
{
    --QueqeProductsToMakeCount;
    co_await Grow(productView, true);
}

bool AnimalsProductMaker::CheckToMakeproduct()
{
    // With 3 feed, 2 are used and 1 stays, so the next product waits for one more.
    if (std::ssize(_productsForProcessing) < FeedPerProduct || QueqeProductsToMakeCount != 0)
        return false;

    QueqeProductsToMakeCount = 1;
    for (int i = 0; i < FeedPerProduct; ++i)
        TakeOldest(_productsForProcessing)->Dispose();
    _onAccepterChangeValue.Raise();
    return true;
}

bool AnimalsProductMaker::CanAccept(std::string_view productName) const
{
    const auto isIt = [productName](const auto& excluded) { return excluded->ProductName() == productName; };
    return std::ssize(_productsForProcessing) < MaxCountAcceptedProduct() &&
           std::ranges::none_of(excludeProducts, isIt);
}

Task<> AnimalsProductMaker::Accept(ProductPtr product)
{
    if (!CanAccept(product->ProductName()))
        co_return;

    co_await Delay(AcceptPause);
    co_await AcceptAnim(product);
    _onAccepterChangeValue.Raise();
}

Task<> AnimalsProductMaker::AcceptAnim(ProductPtr product)
{
    SceneObject& feed = product->ViewTransform();
    // With 4 points the fifth feed has index 4 and goes to the first point again. There is at
    // least one point here, since CanAccept refuses everything when there are none.
    feed.SetParent(_inputPoints[_nextInputPoint++ % _inputPoints.size()].Get());
    Tweens::LocalMove(feed, {}, _acceptAcceptAniDuration);
    co_await Delay(_acceptAcceptAniDuration);
    // Feed counts once it has landed, so none is eaten in mid-air.
    _productsForProcessing.push_back(product);
}

} // namespace cafe
