#pragma once

#include "Game/Core/Cafe/Delivery/DeliveryView.h"
#include "Game/Core/Triggers/ScreenVisit.h"
#include "Game/Core/Updates/UpgradeController.h"
#include "Game/Screens/IDeliveryProductsScreen.h"

namespace cafe
{

class IKitchen;

class IDeliveryController : public virtual IAreaResponsibilityController,
                            public virtual IProductsDataHolder,
                            public virtual IProductMaker
{
};

/// Opens the order form for a hero who waits at the empty stand, and has what is bought there brought by the van.
class DeliveryController final : public virtual IDeliveryController, public Owner
{
public:
    DeliveryController(DeliveryView& view, IUiScreenService& screenService, IKitchen& kitchen,
                       IMoneyService& moneyService, IJoystick& joystick, ISaveService& saveService);

    const ProductDataList& ProductsData() const override { return _view->ProductsData(); }
    /// One definition for each unit on the open order form.
    ProductDataList TargetOrder() const;
    /// From the purchase until the products can be taken.
    bool InProcessing() const { return _inProcessing; }

    /// Sends for what the order form holds.
    Task<> StartMake() override;
    ProductPtr TryTake() override;
    const ProductDataList& MakedProductsData() const override { return ProductsData(); }
    const ProductList& MakedProducts() const override { return _makedProducts; }
    const Event<>& OnMakerChangeValue() const override { return _onMakerChangeValue; }
    void Dispose() override {}

private:
    Task<> Dwell();
    Task<> OpenScreen();
    UnitPrices Prices() const;
    void Buy();

    Ref<DeliveryView> _view;
    IKitchen& _kitchen;
    IMoneyService& _moneyService;
    Owned<ScreenVisit> _visit;
    Owned<UpgradeController> _upgradeController;
    Owned<AZoneWatch> _hero;

    Ref<IDeliveryProductsScreen> _screen;
    ProductList _makedProducts;
    Event<> _onMakerChangeValue;
    bool _inProcessing = false;
    /// The hero came to the empty stand and has not left.
    bool _heroWait = false;
};

class IDelivery : public virtual IAreaResponsibilityCafe, public virtual IProductsDataHolder
{
public:
    virtual IDeliveryController& Controller() const = 0;
};

/// The area that holds the level's delivery stand.
class Delivary final : public virtual IDelivery, public Owner
{
public:
    explicit Delivary(IDeliveryController& deliveryController) : _controller(deliveryController) {}

    IDeliveryController& Controller() const override { return _controller; }
    const ProductDataList& ProductsData() const override { return _controller.ProductsData(); }

private:
    IDeliveryController& _controller;
};

} // namespace cafe
