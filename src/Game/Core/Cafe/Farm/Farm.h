#pragma once

#include "Game/Core/Cafe/Area.h"
#include "Game/Core/Cafe/Farm/FarmProductMaker.h"

namespace cafe
{

using FarmViewList = std::vector<Ref<ABaseProductMakerView>>;

class FarmViewController final : public AUnlockableAreaView
{
public:
    void Describe(Fields& fields) override;

    FarmViewList productMakerViews;
};

class IFarmController : public virtual IAreaResponsibilityController,
                        public virtual IProductsDataHolder,
                        public virtual IUnlockableHolder
{
public:
    /// Every plot and pen in scene order, locked ones included.
    virtual const FarmViewList& GetAllFarms() const = 0;
};

/// Builds the level's plots and pens and sets them going.
class FarmController final : public AUnlockableAreaController<FarmProductMaker>, public virtual IFarmController
{
public:
    FarmController(FarmViewController& farmView, IUnlockDataHandler& unlockDataHandler, IMoneyService& moneyService,
                   ISaveService& saveService);

    const FarmViewList& GetAllFarms() const override { return _view->productMakerViews; }
    /// Each product once, those of locked makers included.
    const ProductDataList& ProductsData() const override { return _makedProductDatas; }

private:
    Ref<FarmViewController> _view;
    ProductDataList _makedProductDatas;
};

class IFarm : public virtual IAreaResponsibilityCafe,
              public virtual IProductsDataHolder,
              public virtual IUnlockableHolder
{
public:
    virtual IFarmController& Controller() const = 0;
};

/// The area that holds the level's plots and pens.
class Farm final : public virtual IFarm, public Owner
{
public:
    explicit Farm(IFarmController& controller) : _controller(controller) {}

    IFarmController& Controller() const override { return _controller; }
    const ProductDataList& ProductsData() const override { return _controller.ProductsData(); }
    const UnlockableList& Unblockables() const override { return _controller.Unblockables(); }

private:
    IFarmController& _controller;
};

} // namespace cafe
