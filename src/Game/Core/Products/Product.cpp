/*
 * Joins a product's name to its own clone of a view, and counts products by that name.
 */
#include "Game/Core/Products/Product.h"

namespace cafe
{

REGISTER_TYPE(ProductView);

int CountNamed(const ProductList& products, std::string_view productName)
{
    return static_cast<int>(
        std::ranges::count_if(products, [&](const auto& product) { return product->ProductName() == productName; }));
}

ProductPtr Product::Make(const IProductData& data)
{
    return Share<Product>(data.ProductName(), Clone(data.ProductViewPfb()));
}

Product::Product(std::string prodName, ProductView& view) : _view(view), _productName(std::move(prodName))
{
}

void Product::Show()
{
    // Once the view is gone this does nothing, whereas ViewTransform would throw.
    if (_view)
        _view->Object().SetActive(true);
}

void Product::Hide()
{
    if (_view)
        _view->Object().SetActive(false);
}

void Product::Dispose()
{
    // With its name cleared, a disposed product that is still in some list no longer counts under
    // that name in CountNamed.
    _productName.clear();
    if (_view)
        _view->Object().Destroy();
}

} // namespace cafe
