/*
 * Sells upgrade steps one at a time and draws the progress. `Offer` sets the terms and starts
 * listening to the buy button; a purchase goes through `Buy` to `Grant`, which has the derived
 * card take the step and then redraws. The count of steps is asked of the derived card each time,
 * not stored here.
 */
#include "Game/Screens/Upgrades/BaseUIScrollCard.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/UI/PriceTag.h"

namespace cafe
{
namespace
{

constexpr float FullCardAlpha = 0.5f;
constexpr float FullCardFadeTime = 0.5f;

} // namespace

void BaseUIScrollCard::Describe(Fields& fields)
{
    DESCRIBE(fields, _buyBtn, _rewardBtn, _price, _fullTerm, _cardBg, _bar, _completed, _notCompleted, _jingle);
}

Stream<> BaseUIScrollCard::OnBuy() const
{
    return _buyBtn->OnClick();
}

Stream<> BaseUIScrollCard::OnReward() const
{
    return _rewardBtn->OnClick();
}

void BaseUIScrollCard::Offer(int cap, int gameLevel, const UpgradePriceConfig& priceConfig, IMoneyService& moneyService)
{
    // Keeps the offer within the steps that the price configuration knows.
    _cap = std::min(cap, UpgradePriceConfig::UpgradeSteps);
    _gameLevel = gameLevel;
    _priceConfig = priceConfig;
    _moneyService = moneyService;
    OnBuy().Subscribe(*this, [this] { Buy(); });
    UpdateView();
}

int BaseUIScrollCard::NextPrice() const
{
    // With 2 steps taken, this is the price of step 3. Callers check `IsFull` first, as a full
    // card has no next step.
    return _priceConfig->UpgradePriceAt(_gameLevel, StepsShown() + 1);
}

void BaseUIScrollCard::Buy()
{
    // Fullness is tested before the payment, so a full card takes no money.
    if (!IsFull() && _moneyService->TryMinusMoneyAndForcaSave(NextPrice()))
        Grant();
}

void BaseUIScrollCard::Grant()
{
    // Checked again because derived cards also call this directly, without going through `Buy`.
    if (IsFull())
        return;
    // The derived card must have updated its `StepsTaken` by the time this returns, or the redraw
    // below shows the old count.
    TakeStep(StepsShown() + 1);
    _jingle->Play();
    UpdateView();
}

void BaseUIScrollCard::UpdateView()
{
    if (IsFull())
        _price->ShowTerm(_fullTerm);
    else
        _price->ShowPrice(NextPrice());
    InitCard(_cap, StepsShown());
}

void BaseUIScrollCard::InitCard(int barCount, int completedBarCount)
{
    // With a cap of 3, 2 steps taken and 5 segments, the first two are completed, the third is
    // not, and the last two are hidden.
    for (int i = 0; i < std::ssize(_bar); ++i)
    {
        _bar[i]->Object().SetActive(i < barCount);
        _bar[i]->SetSprite(i < completedBarCount ? _completed : _notCompleted);
    }
    if (completedBarCount >= barCount)
        SetNonInteractable();
}

void BaseUIScrollCard::SetNonInteractable()
{
    _buyBtn->SetInteractable(false);
    if (_rewardBtn)
        _rewardBtn->SetInteractable(false);
    Tweens::Fade(*_cardBg, FullCardAlpha, FullCardFadeTime);
}

} // namespace cafe
