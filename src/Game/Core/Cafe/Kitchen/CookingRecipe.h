#pragma once

#include "Game/Core/Bubble/BubbleData.h"
#include "Game/Core/Products/ProductData.h"

namespace cafe
{

class ICookingRecipe : public virtual Interface
{
public:
    /// A definition that stands in it twice is needed twice.
    virtual const ProductDataList& InputsProducts() const = 0;
    virtual IProductData& OutputProduct() const = 0;
};

using RecipeList = std::vector<Ref<ICookingRecipe>>;

class CookingRecipeData final : public Asset, public virtual ICookingRecipe, public virtual IBubbleData
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const ProductDataList& InputsProducts() const override { return _inputs; }
    IProductData& OutputProduct() const override { return *_outputProduct; }

private:
    std::vector<Ref<ProductConfig>> _inputProducts;
    Ref<ProductConfig> _outputProduct;
    ProductDataList _inputs;
};

/// What a machine's bubble shows.
class RecipeContainer final : public virtual IBubbleData
{
public:
    explicit RecipeContainer(RecipeList cookingRecipes) : _cookingRecipes(std::move(cookingRecipes)) {}

    const RecipeList& CookingRecipes() const { return _cookingRecipes; }

private:
    RecipeList _cookingRecipes;
};

/// Both list each definition once, in the order in which the recipes first name it.
ProductDataList InputsOf(const RecipeList& recipes);
ProductDataList OutputsOf(const RecipeList& recipes);

} // namespace cafe
