#include "Game/Core/Cafe/Unlocking/CoinPayment.h"

#include "Game/Core/Services/IMoneyService.h"

namespace cafe
{

namespace
{
/// The wait for the first coin, and how much each tick adds to the pace.
constexpr float DefaultTime = 0.1f;
constexpr float SpeedUp = 0.25f;
} // namespace

void CoinPayment::Start(Lifetime& stay, Bill bill)
{
    _paying.Dispose();
    _paying = Pay(std::move(bill)).Detach().Until(stay);
}

Task<> CoinPayment::Pay(Bill bill)
{
    do
    {
        co_await Delay(DefaultTime / (1 + SpeedUp * static_cast<float>(_iterNumber)));
        ++_iterNumber;
        if (bill.price > 0 && _moneyService.TryMinusMoneyAndForcaSave(1))
            bill.onCoin(--bill.price);
    } while (bill.price > 0 && _moneyService.CurrentMoney().Value() > 0);

    if (bill.price <= 0)
        bill.onPaid();
}

} // namespace cafe
