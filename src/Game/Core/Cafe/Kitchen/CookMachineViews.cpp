/*
 * Shows what a cooking machine does: ingredients move to input points, work is animated and
 * sounded, and the dish appears at an output point. CookMachine awaits AcceptAnim for a delivery
 * and MakeAnim for a batch, and calls StopCookingAnim when no batch follows. The base class
 * handles points and effects; the bake and juicing machines differ in how an ingredient moves in,
 * and the juicer's mesh also follows the free share of input points.
 */
#include "Game/Core/Cafe/Kitchen/CookMachineViews.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Common/Extensions/SceneObjectExtensions.h"
#include "Game/Core/Cafe/Kitchen/MachineWorker.h"
#include "Game/Envir_ambient/SoundsCollector.h"
#include "Game/UI/ProductOrderUI.h"

namespace cafe
{

namespace
{
constexpr float TossHeight = 2;
// The blend shape weight when every input point is free.
constexpr float DrainedWeight = 100;
} // namespace

REGISTER_TYPE(WantProductForMachineBubbleView);
REGISTER_TYPE(BakeMachineView);
REGISTER_TYPE(JuicingMachineView);

void WantProductForMachineBubbleView::Describe(Fields& fields)
{
    ABaseBubbleView::Describe(fields);
    DESCRIBE(fields, _content, _prefabUIInfo);
}

void WantProductForMachineBubbleView::UpdateData(const IBubbleData& bubbleData)
{
    // Other kinds of bubble data are ignored and leave the old content standing.
    const auto* recipes = dynamic_cast<const RecipeContainer*>(&bubbleData);
    if (!recipes)
        return;

    // The old icons go first, or each update would add to them.
    DestroyChildren(*_content);
    for (const auto& input : InputsOf(recipes->CookingRecipes()))
        Clone(*_prefabUIInfo, _content.Get()).Build(*input->ProductSprite());
}

void ABaseCookMachineView::Describe(Fields& fields)
{
    BaseUnlockableView::Describe(fields);
    DescribeUpgrades(fields);
    DESCRIBE(fields, WorkerAnimator, CollectTrigger, AcceptanceTrigger, BubbleView, SoundsCollector, _cookingRecipes,
             _inputPoints, _outputPoints, _doneEffect, _acceptAcceptAniDuration, _animator);
}

void ABaseCookMachineView::OnLoaded()
{
    // CookMachine's FirstProduct takes the front of the dish list, which needs at least one
    // recipe.
    if (_cookingRecipes.empty())
        throw DataError("a machine needs a recipe");
    _recipes.assign(_cookingRecipes.begin(), _cookingRecipes.end());
    _inputs.Reset(_inputPoints);
    _outputs.Reset(_outputPoints);
}

Task<> ABaseCookMachineView::AcceptAnim(ProductPtr product)
{
    SceneObject& ingredient = product->ViewTransform();
    ingredient.SetParent(&_inputs.Occupy(product));
    co_await MoveIn(ingredient, _acceptAcceptAniDuration);
    ShowFill();
}

Task<> ABaseCookMachineView::MakeAnim(ProductList inputs, ProductPtr readyProduct)
{
    // The points are given up as the batch starts, so new ingredients can move in while it cooks.
    for (const ProductPtr& input : inputs)
        _inputs.Release(*input);
    ShowFill();
    StartWork();

    // The fraction is dropped: a MakeDuration of 2.7 waits 2, and one below 1 waits 0.
    co_await Delay(std::trunc(MakeDuration));

    // CookMachine has hidden the dish before this call, and it is shown only once it stands on its
    // point.
    SceneObject& dish = readyProduct->ViewTransform();
    dish.SetParent(&_outputs.Occupy(readyProduct), Keep::LocalPose);
    dish.SetLocalPosition({});
    readyProduct->Show();
    FinishWork();
}

void ABaseCookMachineView::StopCookingAnim()
{
    // FinishWork leaves the worker alone, so this is where its animation ends, after the last
    // batch in a row.
    if (WorkerAnimator)
        WorkerAnimator->StopAnim();
}

void ABaseCookMachineView::ShowFill()
{
    // With 3 of 4 points free the share is 0.75, which the juicer turns into a weight of 75. The
    // casts matter, as integer division would give 0 there.
    ShowFreeShare(static_cast<float>(_inputs.FreeCount()) / static_cast<float>(_inputPoints.size()));
}

void ABaseCookMachineView::StartWork()
{
    // A machine may lack a worker, an animator or a done effect, but it must have a
    // SoundsCollector.
    if (WorkerAnimator)
        WorkerAnimator->PlayAnim();
    if (_animator)
        _animator->SetBool("IsWorking", true);
    SoundsCollector->InteractSound(true);
}

void ABaseCookMachineView::FinishWork()
{
    if (_animator)
    {
        _animator->SetBool("IsWorking", false);
        _animator->SetTrigger("Done");
    }
    SoundsCollector->StopSound();
    SoundsCollector->Done();
    if (_doneEffect)
        _doneEffect->Play();
}

Tween BakeMachineView::MoveIn(SceneObject& ingredient, float seconds)
{
    return Tweens::LocalMove(ingredient, {}, seconds);
}

void JuicingMachineView::Describe(Fields& fields)
{
    ABaseCookMachineView::Describe(fields);
    DESCRIBE(fields, _renderer);
}

float JuicingMachineView::MachineValue() const
{
    return _renderer->BlendShapeWeight;
}

Tween JuicingMachineView::MoveIn(SceneObject& ingredient, float seconds)
{
    return Tweens::LocalJump(ingredient, {}, TossHeight, seconds);
}

void JuicingMachineView::ShowFreeShare(float share)
{
    _renderer->BlendShapeWeight = share * DrainedWeight;
}

} // namespace cafe
