#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class IMoneyService;

/// Takes a price out of the player's money one coin at a time, faster and faster.
class CoinPayment final : public Owner
{
public:
    struct Bill
    {
        int price = 0;
        /// After each coin, with what is left to pay.
        std::function<void(int)> onCoin;
        /// On the tick that takes the last coin; on the first, for a price of 0.
        std::function<void()> onPaid;
    };

    explicit CoinPayment(IMoneyService& moneyService) : _moneyService(moneyService) {}

    /// Goes on until the bill is paid, the money runs out or `stay` ends. It replaces a running payment.
    void Start(Lifetime& stay, Bill bill);
    bool IsPaying() const { return _paying.IsActive(); }
    /// Without this, the next payment begins at the pace that the last one reached.
    void ResetPace() { _iterNumber = 0; }

private:
    Task<> Pay(Bill bill);

    IMoneyService& _moneyService;
    Subscription _paying;
    int _iterNumber = 0;
};

} // namespace cafe
