#pragma once

#include "Game/Common/View.h"
#include "Game/Core/Products/ProductData.h"

namespace cafe
{

class ProductView final : public View
{
};

/// One thing that is made, carried and served. Whoever holds it last disposes of it, which destroys its view.
class IProduct : public virtual IDisposable
{
public:
    /// The scene object of the product's view. Throws once that is gone.
    virtual SceneObject& ViewTransform() const = 0;
    virtual ProductView& GetProductView() const = 0;
    /// Empty once disposed of.
    virtual const std::string& ProductName() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

using ProductPtr = std::shared_ptr<IProduct>;
using ProductList = std::vector<ProductPtr>;

/// How many products of the list have that name.
int CountNamed(const ProductList& products, std::string_view productName);

class Product final : public virtual IProduct, public Owner
{
public:
    /// A product on a fresh, visible clone of its definition's view template.
    static ProductPtr Make(const IProductData& data);

    Product(std::string prodName, ProductView& view);

    SceneObject& ViewTransform() const override { return _view->Object(); }
    ProductView& GetProductView() const override { return *_view; }
    const std::string& ProductName() const override { return _productName; }
    void Show() override;
    void Hide() override;
    void Dispose() override;

private:
    Ref<ProductView> _view;
    std::string _productName;
};

/// A product and the output point on which it stands.
struct ProductPositionData
{
    ProductPtr Product;
    Ref<SceneObject> Point;
};

} // namespace cafe
