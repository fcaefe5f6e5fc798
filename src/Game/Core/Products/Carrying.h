#pragma once

#include "Game/Core/Products/Product.h"

namespace cafe
{

/// Where carriers take products from: a plot, a pen, a machine, the delivery stand.
class IProductMaker : public virtual IDisposable
{
public:
    /// Starts the make loop if it is idle. Callers never await it.
    virtual Task<> StartMake() = 0;
    /// The oldest made product, or null when none waits. The maker frees its spot and resumes making.
    virtual ProductPtr TryTake() = 0;
    /// What it makes; the first is its main product.
    virtual const ProductDataList& MakedProductsData() const = 0;
    /// The products that wait to be taken, oldest first.
    virtual const ProductList& MakedProducts() const = 0;
    virtual const Event<>& OnMakerChangeValue() const = 0;
};

/// Where carriers bring products to: a table, a pen, a machine, the trash can. A carrier asks `CanAccept` right before
/// each `Accept`, and awaits that before it offers the next product.
class IAcceptProducts : public virtual Interface
{
public:
    /// The pause that every accepter makes for each product.
    static constexpr float AcceptPause = 0.1f;

    virtual const ProductList& AcceptedProducts() const = 0;
    /// The carrier has let go of the product already: from here on it is the accepter's.
    virtual Task<> Accept(ProductPtr product) = 0;
    virtual bool CanAccept(std::string_view productName) const = 0;
    virtual int MaxCountAcceptedProduct() const = 0;
    virtual const Event<>& OnAccepterChangeValue() const = 0;
};

} // namespace cafe
