/*
 * Stacks products on a carrier's points and hands them to an accepter one at a time. The queue of
 * free points, the seats and the product list have to change together. During a hand-over a
 * product loses its seat at once but stays in the list until the loop ends, so a listed product
 * without a seat has already been given away. Changes of capacity rebuild the queue and seat the
 * remaining products again.
 */
#include "Game/Core/Products/TrayForProducts.h"

#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Envir_ambient/SoundsCollector.h"
#include "Game/Pets/PetBrain.h"

namespace cafe
{

namespace
{
constexpr float ArrivalTime = 0.5f;

/// A knock shrinks the tray for a moment, which must not stay with a product that comes or goes just then.
void Reparent(SceneObject& product, SceneObject* parent)
{
    product.SetParent(parent);
    product.SetLocalScale(Vec3(1));
}
} // namespace

TrayForProducts::TrayForProducts(TrayView& view, int maxCount) : _view(view)
{
    LevelUp(maxCount);
    view._tray = this;
    Hide();
    ShowProgress(0);
}

void TrayForProducts::Add(ProductPtr product)
{
    // Free points decide here, not IsFull, which during a hand-over still counts products already
    // given away.
    if (_pointForProducts.empty())
        throw std::logic_error("The tray is full");
    const Ref<SceneObject> point = _pointForProducts.front();
    _pointForProducts.pop_front();

    SceneObject& object = product->ViewTransform();
    Reparent(object, point.Get());
    Sequence arrival(object);
    arrival.Append(Tweens::LocalMove(object, {}, ArrivalTime)).Join(Tweens::LocalRotate(object, {}, ArrivalTime));

    // The seat's raw pointer serves only for comparison and is taken before the move below empties
    // `product`; the list holds the owning pointer.
    _productsPos.push_back({product.get(), point, arrival.Unscaled()});
    _products.push_back(std::move(product));
    ShowProgress(_products.size());
    Show();
}

Task<> TrayForProducts::TryTransferProductTo(Ref<ProductAcceptTrigger> trigger)
{
    const Ref<IAcceptProducts> accepter = trigger->ProductAccepter();
    // Products may be added while Accept is awaited. An index survives the list's reallocation,
    // and the size is read anew each round.
    for (std::size_t i = 0; i < _products.size() && _canTransfer; ++i)
    {
        const ProductPtr product = _products[i];
        if (!IsSeated(*product) || !accepter->CanAccept(product->ProductName()))
            continue;

        // Unseating before the await frees the point for a new product and keeps UpdatePointQueue
        // from seating this one again.
        Unseat(*product);
        Reparent(product->ViewTransform(), nullptr);
        // Seats count what is still carried; the list would include the products given away.
        ShowProgress(_productsPos.size());
        if (_view->MainHeroView)
            _view->MainHeroView->Pull->InteractSound(false);
        co_await accepter->Accept(product);
    }

    // Only products without a seat go. If A and C were accepted and B refused, B alone remains.
    std::erase_if(_products, [this](const ProductPtr& product) { return !IsSeated(*product); });
    ShowProgress(_products.size());
    if (_products.empty())
    {
        Hide();
        onEmpty.Raise();
    }
}

void TrayForProducts::LevelUp(int targetCapacity)
{
    auto& points = _view->pointsForProducts;
    auto& reserve = _view->pointsForProductsUnused;
    Log::Error("Current capacity = {}, target capacity {}", points.size(), targetCapacity);

    // A pet's points do not count towards the target. With 7 points, 2 of them a pet's, a target
    // of 6 needs 1 more and the capacity becomes 8. A reserve that is too short gives what it has.
    const auto needed = targetCapacity - (std::ssize(points) - _petCount);
    if (needed > 0)
    {
        const auto moved = reserve.begin() + std::min(needed, std::ssize(reserve));
        points.insert(points.end(), reserve.begin(), moved);
        reserve.erase(reserve.begin(), moved);
        _maxCount = static_cast<int>(points.size());
    }
    UpdatePointQueue();
    Log::Error("Current capacity = {}", _maxCount);
}

void TrayForProducts::LevelUp()
{
    ++_maxCount;
    UpdatePointQueue();
}

void TrayForProducts::AddPetTray(const PetBrain* pet)
{
    if (pet)
    {
        _petCount = static_cast<int>(pet->_positionss.size());
        _maxCount += _petCount;
        std::ranges::copy(pet->_positionss, std::back_inserter(_view->pointsForProducts));
    }
    UpdatePointQueue();
}

void TrayForProducts::RemovePetTray(const PetBrain& pet)
{
    _petCount = 0;
    // The capacity falls by the number of points really erased, so a pet whose points are not in
    // the view leaves it unchanged.
    for (const auto& point : pet._positionss)
        _maxCount -= static_cast<int>(std::erase(_view->pointsForProducts, point));
    UpdatePointQueue();
}

void TrayForProducts::UpdatePointQueue()
{
    const auto& points = _view->pointsForProducts;
    _pointForProducts.assign(points.begin(), points.begin() + std::min<std::ptrdiff_t>(_maxCount, std::ssize(points)));

    // Both collections are emptied first, because Add enters each kept product into them again.
    const std::vector<Seat> oldSeats = std::exchange(_productsPos, {});
    for (ProductPtr& product : std::exchange(_products, {}))
    {
        const auto oldSeat = std::ranges::find(oldSeats, product.get(), &Seat::product);
        if (oldSeat == oldSeats.end())
        {
            // A running hand-over has given it away, and still counts on its place in the list.
            _products.push_back(std::move(product));
            continue;
        }
        // The old arrival must not go on moving the product while Add starts a new one. If 5
        // seated products meet 4 points, the first four are seated again and the fifth is disposed
        // of.
        oldSeat->arrival.Kill();
        if (_pointForProducts.empty())
            product->Dispose();
        else
            Add(std::move(product));
    }
    _inited = true;
}

void TrayForProducts::Show()
{
    _view->Object().SetActive(true);
}

void TrayForProducts::Hide()
{
    _view->Object().SetActive(false);
}

bool TrayForProducts::IsSeated(const IProduct& product) const
{
    return std::ranges::find(_productsPos, &product, &Seat::product) != _productsPos.end();
}

void TrayForProducts::Unseat(const IProduct& product)
{
    // The product must have a seat, which the hand-over checks beforehand. Its point goes to the
    // back of the queue, behind those already free.
    const auto seat = std::ranges::find(_productsPos, &product, &Seat::product);
    seat->arrival.Kill();
    _pointForProducts.push_back(seat->point);
    _productsPos.erase(seat);
}

void TrayForProducts::ShowProgress(std::size_t count)
{
    _view->TrayProgress->UpdateProgressAnim(static_cast<int>(count), _maxCount);
}

} // namespace cafe
