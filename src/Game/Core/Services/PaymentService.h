#pragma once

#include "Engine/Engine.h"

namespace cafe
{

enum class ECurrencyType
{
    Gold,
    Crystalls
};

/// A store of further currencies. The cafe has only money: see `IMoneyService`.
class IPaymentService : public virtual Interface
{
public:
    virtual const Property<int>& GetCurrency(ECurrencyType currencyType) const = 0;
    virtual void IncreaseCurrency(ECurrencyType currencyType, int value) = 0;
    virtual void DecreaseCurrency(ECurrencyType currencyType, int value) = 0;
    virtual Task<> Initialize() = 0;
};

/// Refuses everything; the one that works, for scenes opened by themselves, is `TestPaymentService`.
class PaymentService final : public virtual IPaymentService, public Owner
{
public:
    const Property<int>& GetCurrency(ECurrencyType) const override { Refuse(); }
    void IncreaseCurrency(ECurrencyType, int) override { Refuse(); }
    void DecreaseCurrency(ECurrencyType, int) override { Refuse(); }
    Task<> Initialize() override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("Not implemented"); }
};

} // namespace cafe
