/*
 * Takes the hero's payment for an unlockable and carries out the unlocking. A locked one shows its
 * price and watches its zone; each time the hero has dwelt there, a payment starts, and its end
 * calls Unlock. An unlockable that is already open gets no watch, so _hero stays empty.
 */
#include "Game/Core/Cafe/Unlocking/Unlockable.h"

#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

UnlockTriggerController::UnlockTriggerController(IUnlockable& unlockable, IMoneyService& moneyService)
    : _unlockable(unlockable), _payment(Own<CoinPayment>(moneyService))
{
    InitUnlockState();
}

void UnlockTriggerController::InitUnlockState()
{
    const IUnlockableView& view = _unlockable.UnlockableView();
    IUnlockTrigger& trigger = view.GetUnlockTrigger();
    if (IsUnlocked())
    {
        // Restoring only reveals the thing: Unlock is not called, so no post-unlock action runs.
        trigger.PlayUnlockAnim(true);
        return;
    }

    trigger.UpdatePrice(_unlockable.GetUnlockData().CurrentPrice());
    if (!view.IsVisibleWhileLocked())
        trigger.HideUnclokedObj();

    _hero = Own<ZoneWatch<MainHeroView>>(trigger.Trigger());
    _hero->OnDwelt.Subscribe(*this, [this] { StartPaying(); });
}

void UnlockTriggerController::StartPaying()
{
    const auto showPrice = [this](int price) {
        // With 50 due and 20 paid the record holds 30, and the next payment starts from there.
        _unlockable.GetUnlockData().UpdatePrice(price);
        _unlockable.UnlockableView().GetUnlockTrigger().UpdatePrice(price);
    };
    _payment->ResetPace();
    _payment->Start(_hero->Stay(), {.price = _unlockable.GetUnlockData().CurrentPrice(),
                                    .onCoin = showPrice,
                                    .onPaid = [this] { _unlockable.Unlock(); }});
}

// The controller reads the view and the record through this object while it is being built, so it
// must stay the last member.
AUnlockable::AUnlockable(IUnlockableView& view, IUnlockData& unlockData, IMoneyService& moneyService, Reveal reveal)
    : _unlockableView(view), _unlockData(unlockData), _reveal(reveal),
      _unlockTriggerController(Own<UnlockTriggerController>(*this, moneyService))
{
}

void AUnlockable::Unlock()
{
    // Recorded first, so that the post-unlock action already finds the element unlocked.
    _unlockData.Unlock();
    IUnlockTrigger& trigger = _unlockableView->GetUnlockTrigger();
    trigger.PlayUnlockAnim(_reveal == Reveal::Immediate);
    if (auto* sounds = trigger.ViewTransform().Find<SoundsCollector>())
        sounds->Done();
    if (_onPostUnlockAction)
        _onPostUnlockAction();
}

} // namespace cafe
