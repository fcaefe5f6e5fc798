#include "Game/Core/Cafe/Kitchen/CookingRecipe.h"

namespace cafe
{

namespace
{

void AddOnce(ProductDataList& products, const Ref<IProductData>& product)
{
    if (std::ranges::count(products, product) == 0)
        products.push_back(product);
}

} // namespace

REGISTER_TYPE(CookingRecipeData);

void CookingRecipeData::Describe(Fields& fields)
{
    DESCRIBE(fields, _inputProducts, _outputProduct);
}

void CookingRecipeData::OnLoaded()
{
    if (_inputProducts.empty() || !_outputProduct)
        throw DataError("a recipe needs an ingredient and a dish");
    _inputs.assign(_inputProducts.begin(), _inputProducts.end());
}

ProductDataList InputsOf(const RecipeList& recipes)
{
    ProductDataList inputs;
    for (const auto& recipe : recipes)
    {
        for (const auto& input : recipe->InputsProducts())
            AddOnce(inputs, input);
    }
    return inputs;
}

ProductDataList OutputsOf(const RecipeList& recipes)
{
    ProductDataList outputs;
    for (const auto& recipe : recipes)
        AddOnce(outputs, recipe->OutputProduct());
    return outputs;
}

} // namespace cafe
