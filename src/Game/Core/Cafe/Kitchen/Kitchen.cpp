/*
 * Builds a level's cooking machines and sets what their dishes cost. The controller's constructor
 * loads the unlock records, then for each view in scene order creates a machine, starts its
 * cooking task and hands it to AddNewMachine, which looks up the price row and throws on a missing
 * price or a duplicate dish. ProductsData later filters those machines by unlock state, while
 * SetPrice writes prices straight into the views.
 */
#include "Game/Core/Cafe/Kitchen/Kitchen.h"

#include "Game/Core/Updates/ProductPriceConfig.h"
#include "Game/PriceLevelData.h"

namespace cafe
{

REGISTER_TYPE(KitchenControllerView);

void KitchenControllerView::Describe(Fields& fields)
{
    AUnlockableAreaView::Describe(fields);
    DESCRIBE(fields, CookMachineViews, productPriceConfig);
}

void KitchenControllerView::SetPrice(int level)
{
    // Matching uses the first recipe's dish, so a view needs at least one recipe. A price without
    // a matching machine is skipped.
    const auto dishOf = [](const auto& view) { return view->CookingRecipes().front()->OutputProduct().ProductName(); };
    for (const ProductsDataElement& price : productPriceConfig->Row(level).Prices)
    {
        const auto view = std::ranges::find(CookMachineViews, price.ProductName, dishOf);
        if (view != CookMachineViews.end())
            (*view)->PriceReadyProduct = price.ProductPrice;
    }
}

KitchenController::KitchenController(PriceLevelData& productPriceConfig, KitchenControllerView& view,
                                     IUnlockDataHandler& unlockDataHandler, IMoneyService& moneyService,
                                     ISaveService& saveService)
    : _productPriceConfig(productPriceConfig)
{
    Log::Info("KitchenController inited!");
    // Must come before the loop, because NextRecord hands out the records loaded here, one for
    // each view.
    LoadRecords(view, unlockDataHandler, view.Level, view.CookMachineViews.size());
    for (const auto& machineView : view.CookMachineViews)
    {
        CookMachine& machine = AddElement(*machineView, NextRecord(), moneyService, saveService, view.Level);
        machine.StartMake().Detach();
        AddNewMachine(machine);
    }
}

void KitchenController::AddNewMachine(CookMachine& machine)
{
    const std::string& dish = machine.FirstProduct().ProductName();
    const auto& rows = _productPriceConfig->Data;
    const auto row = std::ranges::find(rows, dish, &ProductsDataElement::ProductName);
    if (row == rows.end())
        throw DataError(fmt::format("The level has no price for \"{}\"", dish));

    _cookingMachines.emplace_back(machine);
    machine.View().PriceReadyProduct = row->ProductDeliveryPrice;
    // Each dish of the machine gets the first dish's row: with a ProductPrice of 5, a machine with
    // two dishes has both listed at 5.
    for (const auto& product : machine.MakedProductsData())
    {
        if (std::ranges::count(_priceReadyProducts, product, &ProductPrice::Product) > 0)
            throw DataError(fmt::format("Two machines make \"{}\"", product->ProductName()));
        _priceReadyProducts.push_back({product, row->ProductPrice});
    }
}

const ProductDataList& KitchenController::ProductsData() const
{
    // The list is rebuilt on each call, so a reference kept from an earlier call shows the new
    // contents.
    _offered.clear();
    for (const auto& machine : _cookingMachines)
    {
        if (machine->IsUnlocked())
            _offered.emplace_back(machine->FirstProduct());
    }
    return _offered;
}

} // namespace cafe
