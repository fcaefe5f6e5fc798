/*
 * Builds a maker for each plot and pen view, pairing it with its unlock record, and starts
 * production in those that are unlocked.
 */
#include "Game/Core/Cafe/Farm/Farm.h"

#include "Game/GeneralKit/Help/ListHelper.h"

namespace cafe
{

REGISTER_TYPE(FarmViewController);

void FarmViewController::Describe(Fields& fields)
{
    AUnlockableAreaView::Describe(fields);
    DESCRIBE(fields, productMakerViews);
}

FarmController::FarmController(FarmViewController& farmView, IUnlockDataHandler& unlockDataHandler,
                               IMoneyService& moneyService, ISaveService& saveService)
    : _view(farmView)
{
    Log::Info("FarmController inited!");
    LoadRecords(farmView, unlockDataHandler, farmView.Level, farmView.productMakerViews.size());
    for (const auto& view : farmView.productMakerViews)
    {
        const Ref<IProductData> product = view->productConfig;
        FarmProductMaker& maker = AddElement(*product, NextRecord(), *view, moneyService, saveService, farmView.Level);
        // ForceMake does nothing while the maker is locked, so unlocking has to call it again.
        maker.SetOnPostUnlockAction([&maker] { maker.ForceMake(); });
        // Two plots that grow the same product give one entry.
        ListHelper::AddOnce(_makedProductDatas, product);
        maker.ForceMake();
    }
}

} // namespace cafe
