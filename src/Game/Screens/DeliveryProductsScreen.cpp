/*
 * Runs an order form whose rows and totals feed each other: a tap changes a row's amount, the row
 * reports the new count to the screen, and the screen stores it and recomputes the price and
 * labels. SetPriceData must come before SetProducts, which prices the fresh order at once. The
 * panel slides in after the base has shown it, and away after the base has hidden it.
 */
#include "Game/Screens/DeliveryProductsScreen.h"

#include "Engine/Graphics/Texture.h"
#include "Engine/Localisation/TranslateWith.h"
#include "Game/Common/Extensions/SceneObjectExtensions.h"
#include "Game/Common/Helpers/NumberSuffixHelper.h"
#include "Game/UI/Slide.h"

namespace cafe
{

namespace
{

// In heights of the screen.
constexpr Vec2 Middle{0, 0};
constexpr Vec2 Below{0, -2};

} // namespace

REGISTER_TYPE(DeliveryUielement);
REGISTER_TYPE(DeliveryProductsScreen);

void DeliveryUielement::Describe(Fields& fields)
{
    DESCRIBE(fields, _add, _remove, _amountText, _productImage);
}

void DeliveryUielement::Initialize(DeliveryProductsScreen& screen, IProductData& productData)
{
    _screen = screen;
    _productData = productData;
    _productImage->SetSprite(*productData.ProductSprite());
    _add->OnClick().Subscribe(*this, [this] { Add(); });
    // At zero, max(0 - 1, 0) stays 0, so the count cannot turn negative.
    _remove->OnClick().Subscribe(*this, [this] { SetAmount(std::max(_amount - 1, 0)); });
}

void DeliveryUielement::Add()
{
    // The limit covers the whole order: with a maximum of 2 and one unit in each of two rows, no
    // row can grow.
    if (_screen->HasRoom())
        SetAmount(_amount + 1);
}

void DeliveryUielement::SetAmount(int amount)
{
    _amount = amount;
    _amountText->SetText(std::to_string(amount));
    Log::Error("{}", amount);
    _screen->ChangeProductCount(_productData->ProductName(), amount);
}

void DeliveryProductsScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _buyButton, _closeButton, _closeButtonScreen, _priceField, _productContent, _rowTemplate,
             _maxAmountText, _maxAmountString, _targetAmountText, _targetAmountString, _currentPanelRect);
}

Task<> DeliveryProductsScreen::Show(bool instantly)
{
    co_await ABaseScreen::Show(instantly);
    co_await Slide::ToScreens(*_currentPanelRect, Middle);
}

Task<> DeliveryProductsScreen::Hide(bool instantly)
{
    co_await ABaseScreen::Hide(instantly);
    co_await Slide::ToScreens(*_currentPanelRect, Below);
}

void DeliveryProductsScreen::SetPriceData(UnitPrices data, float additionalPriceKoef)
{
    _productPrice = std::move(data);
    _additionalPriceKoef = additionalPriceKoef;
}

void DeliveryProductsScreen::SetProducts(const ProductDataList& productsData, int maxAmount)
{
    _productsData = productsData;
    _maxAmount = maxAmount;
    // Drops the products of an earlier list, which SetPrice would otherwise go on totalling.
    _targetOrder.clear();
    DestroyChildren(*_productContent);
    for (const auto& product : _productsData)
    {
        // Gives every listed product an entry, so that the at call in productOrderDatas finds its
        // name.
        _targetOrder[product->ProductName()] = 0;
        Clone(*_rowTemplate, _productContent.Get()).Initialize(*this, *product);
    }
    SetPrice();
}

void DeliveryProductsScreen::ChangeProductCount(const std::string& productName, int count)
{
    _targetOrder[productName] = count;
    SetPrice();
}

ProductDataList DeliveryProductsScreen::productOrderDatas() const
{
    ProductDataList units;
    // Two units of A and one of B give A, A, B; a count of zero adds nothing.
    for (const auto& product : _productsData)
        units.insert(units.end(), _targetOrder.at(product->ProductName()), product);
    return units;
}

int DeliveryProductsScreen::TotalAmount() const
{
    int total = 0;
    for (const auto& [name, count] : _targetOrder)
        total += count;
    return total;
}

void DeliveryProductsScreen::SetPrice()
{
    _targetPrice = 0;
    for (const auto& [name, count] : _targetOrder)
    {
        // Checked before the count matters, so a product ordered zero times needs a price too.
        if (!_productPrice.contains(name))
            throw DataError(fmt::format("The delivery has no price for \"{}\"", name));
        const int price = _productPrice.at(name);
        // Rounded down for one unit, before the count multiplies it: a price of 15, a factor of
        // 0.25 and a count of 2 give floor(3.75) = 3 and (15 + 3) * 2 = 36.
        const int surcharge = static_cast<int>(std::floor(_additionalPriceKoef * static_cast<float>(price)));
        _targetPrice += (price + surcharge) * count;
    }

    _maxAmountText->SetText(TranslateWith(_maxAmountString, _maxAmount));
    _targetAmountText->SetText(TranslateWith(_targetAmountString, TotalAmount()));
    _buyButton->SetInteractable(_targetPrice != 0);
    _priceField->SetText(NumberSuffixHelper::ToStringWithSuffix(_targetPrice));
}

} // namespace cafe
