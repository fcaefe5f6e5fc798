/*
 * Turns delivered ingredients into dishes, one batch at a time. Accept queues an ingredient and
 * calls StartMake, whose loop picks a recipe, uses up its inputs and cooks, until no recipe fits
 * or the output is full. TryTake hands out the oldest dish and calls StartMake again, since the
 * freed place may be what cooking was waiting for. These coroutines share the product lists and
 * _inProcessing, so both may have changed after a co_await.
 */
#include "Game/Core/Cafe/Kitchen/CookMachine.h"

namespace cafe
{

CookMachine::CookMachine(ABaseCookMachineView& view, IUnlockData& unlockData, IMoneyService& moneyService,
                         ISaveService& saveService, int level)
    : AUnlockable(view, unlockData, moneyService), _view(view), _inputProductsDataList(InputsOf(view.CookingRecipes())),
      _makedProductsDataList(OutputsOf(view.CookingRecipes())),
      _upgradeController(Own<UpgradeController>(view, saveService, unlockData.Index(), "CookMachine", level)),
      _bubble(Own<TriggeredBubble>(*view.BubbleView))
{
    view.CollectTrigger->SetProductMaker(*this);
    view.CollectTrigger->ShowCapacity(view.MaxNumberOfMakedProducts());
    view.AcceptanceTrigger->SetProductAccepter(*this);
    view.AcceptanceTrigger->ShowCapacity(view.MaxNumberOfInputProducts());
    _bubble->UpdateData(std::make_shared<RecipeContainer>(view.CookingRecipes()));
    view._upgradeController = *_upgradeController;
    view._unlockTriggerController = GetUnlockTriggerController();
}

bool CookMachine::CanAccept(std::string_view productName) const
{
    return std::ssize(_productsForProcessing) < MaxCountAcceptedProduct() &&
           CountNamed(_inputProductsDataList, productName) > 0;
}

Task<> CookMachine::Accept(ProductPtr product)
{
    if (!CanAccept(product->ProductName()))
        co_return;

    // Queued before the pause, so that CanAccept already counts it and a running loop may use it.
    _productsForProcessing.push_back(product);
    co_await Delay(AcceptPause);
    // One that went into a dish during the pause needs no point, and would never give it back.
    if (std::ranges::count(_productsForProcessing, product) > 0)
        co_await _view->AcceptAnim(product);
    _onAccepterChangeValue.Raise();
    // Detached, so whoever awaits Accept does not wait for the cooking. A loop that is already
    // running finds the product by itself.
    StartMake().Detach();
}

Task<> CookMachine::StartMake()
{
    // Only one loop may run. Nothing suspends between this check and setting the flag, so two
    // calls cannot both get through.
    if (_inProcessing)
        co_return;

    while (const ICookingRecipe* recipe = NextRecipe())
    {
        Log::Info("Start cook");
        _inProcessing = true;
        // In this order, so that a seed plays one game: the inputs are gone before the dish exists.
        ProductList inputs = UseUpInputs(*recipe);
        ProductPtr dish = Product::Make(recipe->OutputProduct());
        co_await Cook(std::move(inputs), std::move(dish));
    }
    _view->StopCookingAnim();
    _inProcessing = false;
}

const ICookingRecipe* CookMachine::NextRecipe() const
{
    // The dish being cooked is not in this queue, but the question is only asked between batches:
    // with room for 2 and 1 ready, one more is cooked and then the loop stops.
    if (std::ssize(_readyProductsQueueForExit) >= _view->MaxNumberOfMakedProducts())
        return nullptr;

    for (const auto& recipe : _view->CookingRecipes())
    {
        // Counting by name covers repeats: a recipe that lists one ingredient twice needs two of
        // it waiting. Among several that fit, the earliest in the list wins.
        const ProductDataList& inputs = recipe->InputsProducts();
        const auto hasEnough = [&](const Ref<IProductData>& input) {
            return CountNamed(_productsForProcessing, input->ProductName()) >= CountNamed(inputs, input->ProductName());
        };
        if (std::ranges::all_of(inputs, hasEnough))
            return recipe.Get();
    }
    return nullptr;
}

// The recipe must come straight from NextRecipe, with no suspension between: each search result is
// dereferenced without a check.
ProductList CookMachine::UseUpInputs(const ICookingRecipe& recipe)
{
    ProductList used;
    for (const auto& input : recipe.InputsProducts())
    {
        const auto waiting = std::ranges::find(_productsForProcessing, input->ProductName(), &IProduct::ProductName);
        used.emplace_back(*waiting)->Hide();
        _productsForProcessing.erase(waiting);
    }
    _onAccepterChangeValue.Raise();
    return used;
}

Task<> CookMachine::Cook(ProductList inputs, ProductPtr dish)
{
    dish->Hide();
    _view->CollectTrigger->ShowMaking(_view->MakeDuration);
    co_await _view->MakeAnim(inputs, dish);

    for (const ProductPtr& input : inputs)
        input->Dispose();
    // Joins the queue only once cooked, so TryTake cannot hand out a dish that is still in the
    // making.
    _readyProductsQueueForExit.push_back(dish);
    _onMakerChangeValue.Raise();
}

ProductPtr CookMachine::TryTake()
{
    ProductPtr product = TakeOldest(_readyProductsQueueForExit);
    if (!product)
        return nullptr;

    _onMakerChangeValue.Raise();
    _view->TakeAnim(*product);
    StartMake().Detach();
    // Asked after StartMake, so a batch that starts at once keeps the trigger from going idle.
    if (_readyProductsQueueForExit.empty() && !_inProcessing)
        _view->CollectTrigger->ShowIdle();
    return product;
}

void CookMachine::Dispose()
{
    for (const ProductPtr& product : _readyProductsQueueForExit)
        product->Dispose();
}

} // namespace cafe
