#pragma once

#include "Game/Screens/IUiScreen.h"

namespace cafe
{

class HatScrollElement;
class IMoneyService;
struct HatsSave;

/// The wardrobe. It takes the money for what is bought, and reports the rest by the card on which it happened.
class IHatSetScreen : public virtual IUiScreen
{
public:
    using CardStream = Stream<Ref<HatScrollElement>>;

    virtual CardStream OnBuy() const = 0;
    virtual CardStream OnEuip() const = 0;
    virtual CardStream OnUnEuip() const = 0;
    virtual Stream<> OnReturn() const = 0;
    /// Builds the cards with the prices of a game level, and dresses the preview in what `data` says is worn.
    virtual void SetHatsState(HatsSave data, IMoneyService& moneyService, int currentLevel) = 0;
};

} // namespace cafe
