/*
 * Implements the stand-alone services: state changes and level events are only logged, while
 * currency amounts and settings are really kept, in memory. The latter two have to be initialized
 * before use, and each marks itself complete once its values exist.
 */
#include "Game/Core/Test/TestServices.h"

namespace cafe
{

void TestAppStateService::Register(StateKey key, std::shared_ptr<IAsyncStateHandler>)
{
    // The handler is dropped, so no state registered here is ever entered.
    Log::Info("[TestAppStateService] Register State {}", key.name);
}

Task<> TestAppStateService::GoToAsync(StateKey key, StateSetup)
{
    Log::Info("[TestAppStateService] Go To State {}", key.name);
    co_return;
}

Task<bool> TestAppStateService::TryGoToAsync(StateKey key, StateSetup)
{
    Log::Info("[TestAppStateService] Try Go To State {}", key.name);
    // Reports success although no state has changed, so the caller carries on as after a real
    // transition.
    co_return true;
}

Task<> TestLevelContext::PostLoad()
{
    Log::Info("[TestLevelContext] PostLoad");
    co_return;
}

const Property<int>& TestPaymentService::GetCurrency(ECurrencyType currencyType) const
{
    // `at` throws for a currency that `Initialize` did not set up, instead of adding an empty one.
    return _initialized.Checked(_currencies).at(currencyType);
}

Task<> TestPaymentService::Initialize()
{
    constexpr int StartAmount = 100;
    _initialized.RequireNotYet();
    _currencies[ECurrencyType::Gold].Set(StartAmount);
    _currencies[ECurrencyType::Crystalls].Set(StartAmount);
    // Comes last, so that the service counts as ready only when both currencies hold their 100.
    _initialized.Complete();
    co_return;
}

void TestPaymentService::Change(ECurrencyType currencyType, int value, int sign)
{
    Property<int>& amount = _initialized.Checked(_currencies).at(currencyType);
    // The direction is in `sign` alone. A negative value would turn an increase into a decrease,
    // so it is refused.
    if (value < 0)
        throw std::invalid_argument("Value < 0");
    // From 100, a decrease by 30 gives 100 + (-1) * 30 = 70.
    amount.Set(amount.Value() + sign * value);
}

Task<> TestSettingsService::InitializeAsync()
{
    _values = std::make_unique<Values>();
    _initialized.Complete();
    co_return;
}

void TestSettingsService::Switch(std::string_view name, Property<bool>& setting, bool enabled)
{
    Log::Info("{} enabled: {}", name, enabled ? "True" : "False");
    setting.Set(enabled);
}

void TestSettingsService::Turn(Property<float>& setting, float volume)
{
    Log::Error("{}", volume);
    setting.Set(volume);
}

} // namespace cafe
