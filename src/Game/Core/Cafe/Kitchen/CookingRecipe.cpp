/*
 * Checks recipes as they load and collects the distinct products that a list of recipes takes in
 * or makes.
 */
#include "Game/Core/Cafe/Kitchen/CookingRecipe.h"

#include "Game/GeneralKit/Help/ListHelper.h"

namespace cafe
{

REGISTER_TYPE(CookingRecipeData);

void CookingRecipeData::Describe(Fields& fields)
{
    DESCRIBE(fields, _inputProducts, _outputProduct);
}

void CookingRecipeData::OnLoaded()
{
    // OutputProduct dereferences the dish without a test, so an empty reference has to be stopped
    // here.
    if (_inputProducts.empty() || !_outputProduct)
        throw DataError("a recipe needs an ingredient and a dish");
    _inputs.assign(_inputProducts.begin(), _inputProducts.end());
}

ProductDataList InputsOf(const RecipeList& recipes)
{
    ProductDataList inputs;
    for (const auto& recipe : recipes)
    {
        // Recipes that take A+A and A+B together give just A, B.
        for (const auto& input : recipe->InputsProducts())
            ListHelper::AddOnce(inputs, input);
    }
    return inputs;
}

ProductDataList OutputsOf(const RecipeList& recipes)
{
    ProductDataList outputs;
    for (const auto& recipe : recipes)
        ListHelper::AddOnce(outputs, recipe->OutputProduct());
    return outputs;
}

} // namespace cafe
