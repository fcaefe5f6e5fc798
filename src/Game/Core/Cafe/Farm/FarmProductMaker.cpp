/*
 * Runs the production of one plot or pen. StartMake fills _makedProducts up to the view's capacity
 * and then ends; taking a product or upgrading the view starts it again through ForceMake. The
 * view grows each product on a spot, and a pen must also have enough feed before each one.
 */
#include "Game/Core/Cafe/Farm/FarmProductMaker.h"

namespace cafe
{

FarmProductMaker::FarmProductMaker(IProductData& productData, IUnlockData& unlockData, ABaseProductMakerView& view,
                                   IMoneyService& moneyService, ISaveService& saveService, int level)
    : AUnlockable(view, unlockData, moneyService, Reveal::Immediate), _view(view),
      _pen(_view.As<AnimalsProductMaker>()), _makedProductsData{productData},
      _upgradeController(Own<UpgradeController>(view, saveService, unlockData.Index(), "FarmProductMaker", level))
{
    InitMaker();
    view.UpgradedObservable.Subscribe(*this, [this] { ForceMake(); });
    view._upgradeController = *_upgradeController;
    view._unlockTriggerController = GetUnlockTriggerController();
    OnEnd(*view.CollectTrigger, [maker = Ref(*this)] {
        if (maker)
            maker->Dispose();
    });
}

void FarmProductMaker::InitMaker()
{
    _view->CollectTrigger->SetProductMaker(*this);
    if (_pen)
        _pen->SetUnit();
    ShowArrow(false);
}

Task<> FarmProductMaker::StartMake()
{
    // One loop runs at a time, so calling ForceMake while products are being made changes nothing.
    if (_inProcessing || !IsUnlocked())
        co_return;

    _inProcessing = true;
    while (std::ssize(_makedProducts) < _view->Capacity())
    {
        // A pen without enough feed comes back here and asks again each frame. Capacity is read
        // anew as well, so an upgrade counts in the running loop.
        co_await NextFrame();
        if (_pen && !_pen->CheckToMakeproduct())
            continue;

        _makedProducts.push_back(co_await Make());
        _onMakerChangeValue.Raise();
        ShowArrow(true);
    }
    _inProcessing = false;
}

Task<ProductPtr> FarmProductMaker::Make()
{
    const ProductPtr product = Product::Make(*_makedProductsData.front());
    _view->CollectTrigger->ShowMaking(_view->MakeDuration);
    co_await _view->MakeAnim(product->GetProductView());
    co_return product;
}

ProductPtr FarmProductMaker::TryTake()
{
    ProductPtr product = TakeOldest(_makedProducts);
    if (!product)
        return nullptr;

    // The spot is freed before production restarts, since the next product may need it to grow on.
    _view->UpdateQueueProduct(product->GetProductView());
    ForceMake();
    _onMakerChangeValue.Raise();
    return product;
}

void FarmProductMaker::Unlock()
{
    _view->_isUnlocked = true;
    AUnlockable::Unlock();
}

void FarmProductMaker::Dispose()
{
    // The list is emptied first, so a second call finds nothing to dispose of.
    for (const ProductPtr& product : std::exchange(_makedProducts, {}))
        product->Dispose();
}

void FarmProductMaker::ShowArrow(bool shown)
{
    if (const Ref<SceneObject>& arrow = _view->CollectTrigger->Arrow)
        arrow->SetActive(shown);
}

} // namespace cafe
