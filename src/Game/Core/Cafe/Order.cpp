/*
 * Tracks the products an order still wants: adding one reopens the order and raises the payment,
 * and striking out the last one completes it.
 */
#include "Game/Core/Cafe/Order.h"

#include "Game/Core/Cafe/CafeMenu.h"
#include "Game/Tutorial/TutorialBaseAction.h"

namespace cafe
{

void Order::AddProduct(IProductData& product, const ICafeMenu& menu)
{
    _productDatas.emplace_back(product);
    _paymentAmount += menu.GetProductPrice(product.ProductName());
    _isCompleted = false;
    _isCanceled = false;
}

void Order::RemoveProduct(std::string_view productDataName)
{
    if (StrikeOut(productDataName) && _isCompleted)
    {
        TutorialBaseAction::OnCompleted.Raise("Order");
        _onCompleted.Raise();
    }
}

bool Order::StrikeOut(std::string_view productDataName)
{
    const auto found = std::ranges::find_if(
        _productDatas, [&](const auto& product) { return product->ProductName() == productDataName; });
    if (found == _productDatas.end())
        return false;

    // Takes off a single entry, so two of the same product need two deliveries. The payment amount
    // stays as it was.
    _productDatas.erase(found);
    _isCompleted = _productDatas.empty();
    return true;
}

void Order::CancelOrder()
{
    // Emptying the list here does not complete the order, since only StrikeOut can set that flag
    // to true.
    _productDatas.clear();
    _isCanceled = true;
}

} // namespace cafe
