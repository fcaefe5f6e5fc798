#pragma once

#include "Engine/Ui/Label.h"
#include "Game/Core/Services/IMoneyService.h"

namespace cafe
{

/// Keeps the label on its object showing the player's money.
class UIMoneyText final : public Component
{
public:
    void Inject(Resolver& resolver) override { resolver.Fill(_moneyService); }

    void ChangeMoney(int value);

private:
    void OnCreate() override;

    Ref<Label> _moneyText;
    Ref<IMoneyService> _moneyService;
};

} // namespace cafe
