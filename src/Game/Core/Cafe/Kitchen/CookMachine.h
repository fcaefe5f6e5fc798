#pragma once

#include "Game/Core/Bubble/Bubble.h"
#include "Game/Core/Cafe/Kitchen/CookMachineViews.h"
#include "Game/Core/Updates/UpgradeController.h"

namespace cafe
{

class ICookingMachine : public virtual IAcceptProducts, public virtual IProductMaker, public virtual IUnlockable
{
public:
    virtual ABaseCookMachineView& View() const = 0;
    /// True while it cooks.
    virtual bool InProcessing() const = 0;

    /// The dish of its first recipe: the one that it puts on the menu.
    IProductData& FirstProduct() const { return *MakedProductsData().front(); }
};

/// Cooks what it is given for as long as a recipe has its ingredients and an output point is free.
class CookMachine final : public AUnlockable, public virtual ICookingMachine
{
public:
    CookMachine(ABaseCookMachineView& view, IUnlockData& unlockData, IMoneyService& moneyService,
                ISaveService& saveService, int level);

    ABaseCookMachineView& View() const override { return *_view; }
    bool InProcessing() const override { return _inProcessing; }

    const ProductList& AcceptedProducts() const override { return _productsForProcessing; }
    Task<> Accept(ProductPtr product) override;
    bool CanAccept(std::string_view productName) const override;
    int MaxCountAcceptedProduct() const override { return _view->MaxNumberOfInputProducts(); }
    const Event<>& OnAccepterChangeValue() const override { return _onAccepterChangeValue; }

    Task<> StartMake() override;
    ProductPtr TryTake() override;
    const ProductDataList& MakedProductsData() const override { return _makedProductsDataList; }
    const ProductList& MakedProducts() const override { return _readyProductsQueueForExit; }
    const Event<>& OnMakerChangeValue() const override { return _onMakerChangeValue; }
    void Dispose() override;

private:
    /// The first one that can be cooked now, or null.
    const ICookingRecipe* NextRecipe() const;
    ProductList UseUpInputs(const ICookingRecipe& recipe);
    Task<> Cook(ProductList inputs, ProductPtr dish);

    Ref<ABaseCookMachineView> _view;
    Event<> _onAccepterChangeValue;
    Event<> _onMakerChangeValue;
    ProductList _productsForProcessing;
    ProductList _readyProductsQueueForExit;
    ProductDataList _inputProductsDataList;
    ProductDataList _makedProductsDataList;
    bool _inProcessing = false;
    Owned<UpgradeController> _upgradeController;
    Owned<TriggeredBubble> _bubble;
};

} // namespace cafe
