#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class AudioSource;
class Button;
class Image;
class IMoneyService;
class PriceTag;
class Texture;
class UpgradePriceConfig;

/// An upgrade card: a bar of steps, and a button that sells the next one. Each kind of card says how many steps have
/// been taken and what taking one does.
class BaseUIScrollCard : public Component
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnBuy() const;
    Stream<> OnReward() const;

    void UpdateView();
    void InitCard(int barCount, int completedBarCount);
    void SetNonInteractable();

protected:
    /// Starts selling the first `cap` steps at the prices of a game level.
    void Offer(int cap, int gameLevel, const UpgradePriceConfig& priceConfig, IMoneyService& moneyService);
    /// Gives the next step for nothing, if there is one.
    void Grant();

    virtual int StepsTaken() const = 0;
    /// Steps count from 1.
    virtual void TakeStep(int step) = 0;

    Ref<Button> _buyBtn;

private:
    /// A saved level may lie outside what is on offer.
    int StepsShown() const { return std::clamp(StepsTaken(), 0, _cap); }
    bool IsFull() const { return StepsShown() == _cap; }
    int NextPrice() const;
    void Buy();

    /// May be absent.
    Ref<Button> _rewardBtn;
    Ref<PriceTag> _price;
    /// Stands in place of the price when every step is taken.
    std::string _fullTerm;
    Ref<Image> _cardBg;
    std::vector<Ref<Image>> _bar;
    Ref<Texture> _completed;
    Ref<Texture> _notCompleted;
    Ref<AudioSource> _jingle;

    int _cap = 0;
    int _gameLevel = 0;
    Ref<const UpgradePriceConfig> _priceConfig;
    Ref<IMoneyService> _moneyService;
};

} // namespace cafe
