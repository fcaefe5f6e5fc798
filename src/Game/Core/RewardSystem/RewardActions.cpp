/*
 * Carries out what a reward point grants: money, a member of staff, or a dish put on the hero's
 * tray. The first two act at once through a service. ProductRewardAction runs a cycle instead,
 * drawing a dish, laying it on the view and holding it in _product until a grant hands it over and
 * starts the next draw after a pause.
 */
#include "Game/Core/RewardSystem/RewardActions.h"

#include "Engine/Animation/Animator.h"
#include "Game/Core/ActorsController/CarryingPose.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/ActorsController/Staff/IStaffAIController.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/Services/IMoneyService.h"

namespace cafe
{

namespace
{
constexpr float PauseBeforeChoice = 1;
constexpr float PauseBeforeProduct = 0.5f;
} // namespace

void MoneyrewardAction::RewardAction(const RewardData& data)
{
    // Throws std::bad_variant_access unless the data holds an int.
    _moneyService.AddMoney(std::get<int>(data));
}

void WaiterRewardAction::RewardAction(const RewardData&)
{
    _staffAIController.TrySpawnWaiter();
}

void SequrityRewardAction::RewardAction(const RewardData&)
{
    _staffAIController.TrySpawnSequrity();
}

ProductRewardAction::ProductRewardAction(ProductRewardView& view, std::vector<Ref<ProductConfig>> configs,
                                         IKitchenController& kitchen)
    : _view(view), _configs(std::move(configs)), _kitchen(kitchen)
{
    ChoseProduct().Detach();
}

void ProductRewardAction::RewardAction(const RewardData& data)
{
    if (!_product)
        return;
    const MainHeroView& hero = *std::get<Ref<MainHeroView>>(data);
    // Emptying _product here makes a further grant do nothing until the next dish lies ready, at
    // least 1.5 seconds later.
    hero.TrayView->_tray->Add(std::exchange(_product, nullptr));
    hero.Animator->SetLayerWeight(CarryingPose::Layer, CarryingPose::Carrying);
    Delay(PauseBeforeChoice).Subscribe(*this, [this] { ChoseProduct().Detach(); });
}

Task<> ProductRewardAction::ChoseProduct()
{
    Ref<ProductConfig> targetProduct;
    co_await WaitUntil([&] {
        // Each check draws afresh, so a dish that no unlocked machine makes cannot hold up the
        // others.
        targetProduct = Random::Pick(_configs);
        return CanBeMade(*targetProduct);
    });
    co_await CreateProduct(targetProduct);
}

Task<> ProductRewardAction::CreateProduct(Ref<ProductConfig> targetProduct)
{
    co_await Delay(PauseBeforeProduct);
    _product = Product::Make(*targetProduct);
    _view->Display(_product->ViewTransform());
}

bool ProductRewardAction::CanBeMade(const ProductConfig& product) const
{
    return std::ranges::any_of(_kitchen.CookingMachines(), [&product](const Ref<ICookingMachine>& machine) {
        return machine->IsUnlocked() && CountNamed(machine->MakedProductsData(), product.ProductName()) > 0;
    });
}

} // namespace cafe
