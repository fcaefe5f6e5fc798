#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class ProductView;
class Texture;

/// A kind of product. Products are matched everywhere by their name alone, never by definition or instance.
class IProductData : public virtual Interface
{
public:
    virtual const std::string& ProductName() const = 0;
    virtual Ref<Texture> ProductSprite() const = 0;
    virtual ProductView& ProductViewPfb() const = 0;
    /// Only such products can enter the menu.
    virtual bool ReadyToEat() const = 0;
};

using ProductDataList = std::vector<Ref<IProductData>>;

/// How many definitions of the list have that name.
int CountNamed(const ProductDataList& products, std::string_view productName);

class IProductsDataHolder : public virtual Interface
{
public:
    virtual const ProductDataList& ProductsData() const = 0;
};

class ProductConfig final : public Asset, public virtual IProductData
{
public:
    void Describe(Fields& fields) override;

    const std::string& ProductName() const override { return _productName; }
    Ref<Texture> ProductSprite() const override { return _productSprite; }
    ProductView& ProductViewPfb() const override { return *_productViewPfb; }
    bool ReadyToEat() const override { return _readyToEat; }

private:
    std::string _productName;
    Ref<Texture> _productSprite;
    Ref<ProductView> _productViewPfb;
    bool _readyToEat = false;
};

class ProductDatabase final : public Asset
{
public:
    void Describe(Fields& fields) override;

    /// Logs an error and answers null for an unknown name.
    IProductData* GetProductData(std::string_view productName) const;

private:
    std::vector<Ref<ProductConfig>> _productConfigs;
};

} // namespace cafe
