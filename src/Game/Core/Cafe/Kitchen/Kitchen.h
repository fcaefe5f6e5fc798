#pragma once

#include "Game/Core/Cafe/Area.h"
#include "Game/Core/Cafe/Kitchen/CookMachine.h"
#include "Game/Core/Price/PriceProductHandler.h"

namespace cafe
{

class PriceLevelData;
class ProductPriceConfig;

class KitchenControllerView final : public AUnlockableAreaView
{
public:
    void Describe(Fields& fields) override;

    /// Gives each machine the price that `productPriceConfig` has for its dish on that level.
    void SetPrice(int level);

    std::vector<Ref<ABaseCookMachineView>> CookMachineViews;
    Ref<ProductPriceConfig> productPriceConfig;
};

class IKitchenController : public virtual IAreaResponsibilityController,
                           public virtual IProductsDataHolder,
                           public virtual IPriceProductHolder,
                           public virtual IUnlockableHolder
{
public:
    /// In scene order, locked ones included.
    virtual const std::vector<Ref<ICookingMachine>>& CookingMachines() const = 0;
};

/// Builds the level's machines and prices their dishes.
class KitchenController final : public AUnlockableAreaController<CookMachine>, public virtual IKitchenController
{
public:
    KitchenController(PriceLevelData& productPriceConfig, KitchenControllerView& view,
                      IUnlockDataHandler& unlockDataHandler, IMoneyService& moneyService, ISaveService& saveService);

    const std::vector<Ref<ICookingMachine>>& CookingMachines() const override { return _cookingMachines; }
    /// The first dish of every unlocked machine.
    const ProductDataList& ProductsData() const override;
    const std::vector<ProductPrice>& PriceReadyProducts() const override { return _priceReadyProducts; }
    /// Lists the machine and prices its dishes.
    void AddNewMachine(CookMachine& machine);

private:
    Ref<PriceLevelData> _productPriceConfig;
    std::vector<Ref<ICookingMachine>> _cookingMachines;
    std::vector<ProductPrice> _priceReadyProducts;
    mutable ProductDataList _offered;
};

class IKitchen : public virtual IAreaResponsibilityCafe,
                 public virtual IProductsDataHolder,
                 public virtual IPriceProductHolder,
                 public virtual IUnlockableHolder
{
public:
    virtual IKitchenController& Controller() const = 0;
};

/// The area that holds the level's cooking machines.
class Kitchen final : public virtual IKitchen, public Owner
{
public:
    explicit Kitchen(IKitchenController& controller) : _controller(controller) {}

    IKitchenController& Controller() const override { return _controller; }
    const ProductDataList& ProductsData() const override { return _controller.ProductsData(); }
    const std::vector<ProductPrice>& PriceReadyProducts() const override { return _controller.PriceReadyProducts(); }
    const UnlockableList& Unblockables() const override { return _controller.Unblockables(); }

private:
    IKitchenController& _controller;
};

} // namespace cafe
