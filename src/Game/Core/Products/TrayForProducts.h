#pragma once

#include "Game/Core/Products/TrayView.h"

#include <deque>

namespace cafe
{

class PetBrain;
class ProductAcceptTrigger;

/// The stack of products that the hero, a waiter or a helper carries. The carrier owns it.
class TrayForProducts final : public Owner
{
public:
    TrayForProducts(TrayView& view, int maxCount);

    /// Oldest first. What a running hand-over has given away is listed until that hand-over ends.
    const ProductList& Products() const { return _products; }
    int MaxCount() const { return _maxCount; }
    bool IsFull() const { return std::ssize(_products) >= _maxCount; }
    bool Inited() const { return _inited; }
    /// How many of the carry points are a pet's.
    int PetCount() const { return _petCount; }

    /// The tray must not be full.
    void Add(ProductPtr product);
    /// Hands over, oldest first, whatever the zone's accepter takes, for as long as transferring is allowed.
    Task<> TryTransferProductTo(Ref<ProductAcceptTrigger> trigger);
    void SetCanTransferState(bool state) { _canTransfer = state; }

    /// Takes points from the view's reserve until the carrier's own reach the target. It never lowers the capacity.
    void LevelUp(int targetCapacity);
    void LevelUp();
    void AddPetTray(const PetBrain* pet);
    /// The newest products are lost if they no longer fit.
    void RemovePetTray(const PetBrain& pet);
    /// Seats all products anew, from the first point on.
    void UpdatePointQueue();

    void Show();
    void Hide();

    /// A hand-over has left the tray empty.
    Event<> onEmpty;

private:
    struct Seat
    {
        const IProduct* product;
        Ref<SceneObject> point;
        Tween arrival;
    };

    bool IsSeated(const IProduct& product) const;
    void Unseat(const IProduct& product);
    void ShowProgress(std::size_t count);

    Ref<TrayView> _view;
    ProductList _products;
    std::deque<Ref<SceneObject>> _pointForProducts;
    std::vector<Seat> _productsPos;
    int _maxCount = 0;
    int _petCount = 0;
    bool _canTransfer = false;
    bool _inited = false;
};

} // namespace cafe
