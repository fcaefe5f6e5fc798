#pragma once

#include "Game/Core/Bubble/BubbleViews.h"
#include "Game/Core/Cafe/Kitchen/CookingRecipe.h"
#include "Game/Core/Cafe/Unlocking/Unlockable.h"
#include "Game/Core/Products/ProductPoints.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Core/Updates/Upgradable.h"

namespace cafe
{

class Animator;
class BaseWorkerAnimator;
class SkinnedMeshRenderer;
class SoundsCollector;

/// Shows which ingredients a machine takes.
class WantProductForMachineBubbleView final : public ABaseBubbleView
{
public:
    void Describe(Fields& fields) override;

    void UpdateData(const IBubbleData& bubbleData) override;

private:
    Ref<SceneObject> _content;
    Ref<ProductOrderUI> _prefabUIInfo;
};

/// What a cooking machine asks its view to show.
class ICookMachineView : public virtual IUnlockableView
{
public:
    virtual const RecipeList& CookingRecipes() const = 0;
    /// Finishes when the ingredient lies on an input point.
    virtual Task<> AcceptAnim(ProductPtr product) = 0;
    /// Frees the ingredients' points, and finishes when the dish stands on an output point.
    virtual Task<> MakeAnim(ProductList inputs, ProductPtr readyProduct) = 0;
    /// Frees the dish's point. The carrier moves the dish itself.
    virtual void TakeAnim(const IProduct& product) = 0;
    virtual void StopCookingAnim() = 0;
    virtual int MaxNumberOfMakedProducts() const = 0;
    virtual int MaxNumberOfInputProducts() const = 0;
};

/// A machine in the scene. The kinds differ only in how they take their ingredients in.
class ABaseCookMachineView : public BaseUnlockableView, public AUpgradable, public virtual ICookMachineView
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const RecipeList& CookingRecipes() const final { return _recipes; }
    Task<> AcceptAnim(ProductPtr product) final;
    Task<> MakeAnim(ProductList inputs, ProductPtr readyProduct) final;
    void TakeAnim(const IProduct& product) final { _outputs.Release(product); }
    void StopCookingAnim() final;
    int MaxNumberOfMakedProducts() const final { return static_cast<int>(_outputPoints.size()); }
    int MaxNumberOfInputProducts() const final { return static_cast<int>(_inputPoints.size()); }

    /// The first ingredient of the first recipe: what helpers bring, and what `PriceReadyProduct` is the price of.
    IProductData& FirstInput() const { return *_recipes.front()->InputsProducts().front(); }

    /// What the delivery stand charges for the first input. The kitchen sets it.
    int PriceReadyProduct = 2;
    /// In seconds. Every upgrade level sets it.
    float MakeDuration = 4;
    Ref<ProductCollectTrigger> CollectTrigger;
    Ref<ProductAcceptTrigger> AcceptanceTrigger;
    Ref<WantProductForMachineBubbleView> BubbleView;
    Ref<UnlockTriggerController> _unlockTriggerController;

protected:
    /// Takes an ingredient to the origin of its parent, the input point.
    virtual Tween MoveIn(SceneObject& ingredient, float seconds) = 0;
    /// From 0 when every input point is taken to 1 when none is.
    virtual void ShowFreeShare(float) {}

private:
    void Apply(const UpgradeLevel& row) final { MakeDuration = static_cast<float>(row.Duration); }
    void ShowFill();
    void StartWork();
    void FinishWork();

    Ref<BaseWorkerAnimator> WorkerAnimator;
    Ref<cafe::SoundsCollector> SoundsCollector;
    std::vector<Ref<CookingRecipeData>> _cookingRecipes;
    PointList _inputPoints;
    PointList _outputPoints;
    Ref<ParticleSystem> _doneEffect;
    float _acceptAcceptAniDuration = 0.5f;
    Ref<Animator> _animator;

    RecipeList _recipes;
    ProductPoints _inputs;
    ProductPoints _outputs;
};

/// An oven: ingredients slide onto its counter.
class BakeMachineView final : public ABaseCookMachineView
{
private:
    Tween MoveIn(SceneObject& ingredient, float seconds) override;
};

/// A juicer: ingredients are tossed in, and its jug shows how many wait.
class JuicingMachineView final : public ABaseCookMachineView
{
public:
    void Describe(Fields& fields) override;

    /// The jug's blend weight: 0 is full and 100 drained.
    float MachineValue() const;

private:
    Tween MoveIn(SceneObject& ingredient, float seconds) override;
    void ShowFreeShare(float share) override;

    Ref<SkinnedMeshRenderer> _renderer;
};

} // namespace cafe
