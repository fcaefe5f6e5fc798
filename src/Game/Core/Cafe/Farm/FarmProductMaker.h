#pragma once

#include "Game/Core/Cafe/Farm/ProductMakerViews.h"
#include "Game/Core/Updates/UpgradeController.h"

namespace cafe
{

class IFarmProductMaker : public virtual IProductMaker, public virtual IUnlockable
{
};

/// Keeps a plot or a pen making its one product, one at a time, until every spot is taken.
class FarmProductMaker final : public AUnlockable, public virtual IFarmProductMaker
{
public:
    FarmProductMaker(IProductData& productData, IUnlockData& unlockData, ABaseProductMakerView& view,
                     IMoneyService& moneyService, ISaveService& saveService, int level);

    Task<> StartMake() override;
    void ForceMake() { StartMake().Detach(); }
    ProductPtr TryTake() override;
    const ProductDataList& MakedProductsData() const override { return _makedProductsData; }
    const ProductList& MakedProducts() const override { return _makedProducts; }
    const Event<>& OnMakerChangeValue() const override { return _onMakerChangeValue; }
    void Dispose() override;
    void Unlock() override;

private:
    void InitMaker();
    Task<ProductPtr> Make();
    void ShowArrow(bool shown);

    Ref<ABaseProductMakerView> _view;
    /// The same view, if it is a pen's.
    Ref<AnimalsProductMaker> _pen;
    bool _inProcessing = false;
    ProductDataList _makedProductsData;
    ProductList _makedProducts;
    Event<> _onMakerChangeValue;
    Owned<UpgradeController> _upgradeController;
};

} // namespace cafe
