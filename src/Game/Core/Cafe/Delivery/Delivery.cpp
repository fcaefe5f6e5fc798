/*
 * Sells goods at the delivery stand through an order form. A hero who enters the collect zone of
 * an empty stand starts Dwell, which opens the form if he stays; Buy takes the money, starts
 * StartMake and closes the form. StartMake creates the ordered products hidden, has the view play
 * the van's trip, and puts them in _makedProducts once OnCompleted is raised. TryTake then hands
 * them out one at a time. Together, _inProcessing and _makedProducts keep a new form from opening
 * until the last order has arrived and been taken.
 */
#include "Game/Core/Cafe/Delivery/Delivery.h"

#include "Engine/Physics/Collider.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/Services/IMoneyService.h"

namespace cafe
{

DeliveryController::DeliveryController(DeliveryView& view, IUiScreenService& screenService, IKitchen& kitchen,
                                       IMoneyService& moneyService, IJoystick& joystick, ISaveService& saveService)
    : _view(view), _kitchen(kitchen), _moneyService(moneyService), _visit(Own<ScreenVisit>(screenService, joystick)),
      _upgradeController(Own<UpgradeController>(view, saveService, 0, "DeliveryController", view._level)),
      _hero(Own<ZoneWatch<MainHeroView>>(view.CollectTrigger->Object().Get<Collider>()))
{
    view._upgradeController = *_upgradeController;
    view.CollectTrigger->SetProductMaker(*this);
    _hero->OnEntered.Subscribe(*this, [this] { Dwell().Detach(); });
    // Dwell reads this flag after its delay, so a hero who merely passes through gets no form.
    _hero->OnLeft.Subscribe(*this, [this] { _heroWait = false; });
}

Task<> DeliveryController::Dwell()
{
    if (!_makedProducts.empty() || _view->MaxCount() == 0)
        co_return;

    _heroWait = true;
    co_await Delay(AZoneWatch::DwellTime);
    // A delivery may have landed meanwhile.
    const bool isIdle = !_inProcessing && _makedProducts.empty();
    if (isIdle && _heroWait && _visit->CanOpen())
        co_await OpenScreen();
}

Task<> DeliveryController::OpenScreen()
{
    const auto fillIn = [prices = Prices(), surcharge = _view->CoeffAdditionalPrice, products = ProductsData(),
                         maxAmount = _view->DelivaryMaxAmount](IDeliveryProductsScreen& screen) {
        screen.SetPriceData(prices, surcharge);
        screen.SetProducts(products, maxAmount);
    };
    _screen = co_await _visit->Open<IDeliveryProductsScreen>(fillIn);
    if (!_screen)
        co_return;

    _screen->OnBuyRequest().Subscribe(*this, [this] { Buy(); });
    _screen->OnCloseRequested().Subscribe(*this, [this] { _visit->Close().Detach(); });
    _screen->OnClose().Subscribe(*this, [this] { _visit->Close().Detach(); });
}

UnitPrices DeliveryController::Prices() const
{
    // The first price entered for a name stays: a dish's own, else that of the first machine that takes it.
    UnitPrices prices;
    for (const auto& product : ProductsData())
    {
        const std::string& name = product->ProductName();
        for (const auto& [dish, price] : _kitchen.PriceReadyProducts())
        {
            if (dish == product)
                prices.emplace(name, price);
        }
        // A dish priced at 10 that a machine also takes as its first input at 15 stays at 10,
        // because emplace leaves an existing entry alone; an ingredient that is no dish gets the
        // machine's 15.
        for (const auto& machine : _kitchen.Controller().CookingMachines())
        {
            if (machine->View().FirstInput().ProductName() == name)
                prices.emplace(name, machine->View().PriceReadyProduct);
        }
    }
    return prices;
}

void DeliveryController::Buy()
{
    // The check for a running order comes first, so a second request during a delivery costs
    // nothing.
    if (_inProcessing || !_moneyService.TryMinusMoneyAndForcaSave(_screen->TargetPrice()))
        return;
    // The order goes out before the form is closed because StartMake reads its products from the
    // form.
    StartMake().Detach();
    _visit->Close().Detach();
}

ProductDataList DeliveryController::TargetOrder() const
{
    return _screen ? _screen->productOrderDatas() : ProductDataList();
}

Task<> DeliveryController::StartMake()
{
    if (_inProcessing)
        co_return;

    _inProcessing = true;
    ProductList products;
    for (const auto& data : TargetOrder())
        products.emplace_back(Product::Make(*data))->Hide();
    // The view gets a copy of the list, while this one is kept across the wait to become the
    // stock.
    _view->DeliveryAnim(products);
    co_await _view->_delivaryActions->OnCompleted;

    _makedProducts = std::move(products);
    _onMakerChangeValue.Raise();
    _inProcessing = false;
}

ProductPtr DeliveryController::TryTake()
{
    ProductPtr product = TakeOldest(_makedProducts);
    if (!product)
        return nullptr;

    _view->TakeAnim(*product);
    _onMakerChangeValue.Raise();
    if (_makedProducts.empty() && !_inProcessing)
        _view->CollectTrigger->ShowCapacity(static_cast<int>(ProductsData().size()));
    return product;
}

} // namespace cafe
