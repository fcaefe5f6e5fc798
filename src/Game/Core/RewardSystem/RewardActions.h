#pragma once

#include "Game/Core/Products/Product.h"
#include "Game/Core/RewardSystem/RewardViews.h"

#include <variant>

namespace cafe
{

class IKitchenController;
class IMoneyService;
class IStaffAIController;
class MainHeroView;

/// What an action is given: the amount for money, the hero for a product, nothing for staff.
using RewardData = std::variant<std::monostate, int, Ref<MainHeroView>>;

/// What a reward point grants. The point owns it.
class BaseRewardedAction : public Owner
{
public:
    virtual void RewardAction(const RewardData& data) = 0;
};

class MoneyrewardAction final : public BaseRewardedAction
{
public:
    explicit MoneyrewardAction(IMoneyService& moneyService) : _moneyService(moneyService) {}
    void RewardAction(const RewardData& data) override;

private:
    IMoneyService& _moneyService;
};

class WaiterRewardAction final : public BaseRewardedAction
{
public:
    explicit WaiterRewardAction(IStaffAIController& staff) : _staffAIController(staff) {}
    void RewardAction(const RewardData&) override;

private:
    IStaffAIController& _staffAIController;
};

class SequrityRewardAction final : public BaseRewardedAction
{
public:
    explicit SequrityRewardAction(IStaffAIController& staff) : _staffAIController(staff) {}
    void RewardAction(const RewardData&) override;

private:
    IStaffAIController& _staffAIController;
};

/// Keeps one dish that the kitchen can make lying on its point, and puts it on the hero's tray.
class ProductRewardAction final : public BaseRewardedAction
{
public:
    ProductRewardAction(ProductRewardView& view, std::vector<Ref<ProductConfig>> configs, IKitchenController& kitchen);
    void RewardAction(const RewardData& data) override;

private:
    Task<> ChoseProduct();
    Task<> CreateProduct(Ref<ProductConfig> targetProduct);
    bool CanBeMade(const ProductConfig& product) const;

    Ref<ProductRewardView> _view;
    std::vector<Ref<ProductConfig>> _configs;
    IKitchenController& _kitchen;
    ProductPtr _product;
};

} // namespace cafe
