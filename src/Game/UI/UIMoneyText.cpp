/*
 * Subscribes to the money service on creation and writes each amount it reports, shortened with a
 * suffix, into the label.
 */
#include "Game/UI/UIMoneyText.h"

#include "Game/Common/Helpers/NumberSuffixHelper.h"

namespace cafe
{

REGISTER_TYPE(UIMoneyText);

void UIMoneyText::ChangeMoney(int value)
{
    _moneyText->SetText(NumberSuffixHelper::ToStringWithSuffix(value));
}

void UIMoneyText::OnCreate()
{
    // Fetched before subscribing, because the callback writes through it.
    _moneyText = Object().Get<Label>();
    _moneyService->CurrentMoney().Subscribe(*this, [this](int value) { ChangeMoney(value); });
}

} // namespace cafe
