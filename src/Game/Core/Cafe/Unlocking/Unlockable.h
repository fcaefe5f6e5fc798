#pragma once

#include "Game/Core/Cafe/Unlocking/CoinPayment.h"
#include "Game/Core/Cafe/Unlocking/UnlockData.h"
#include "Game/Core/Cafe/Unlocking/UnlockTrigger.h"
#include "Game/Core/Triggers/ZoneWatch.h"

namespace cafe
{

/// Something that the player opens by paying for it.
class IUnlockable : public virtual Interface
{
public:
    virtual IUnlockableView& UnlockableView() const = 0;
    virtual IUnlockData& GetUnlockData() const = 0;
    /// Also called at every level start on what is unlocked from the beginning.
    virtual void Unlock() = 0;
    virtual const std::function<void()>& OnPostUnlockAction() const = 0;
    virtual void SetOnPostUnlockAction(std::function<void()> action) = 0;

    bool IsUnlocked() const { return GetUnlockData().UnlockState(); }
};

using UnlockableList = std::vector<Ref<IUnlockable>>;

class IUnlockableHolder : public virtual Interface
{
public:
    virtual const UnlockableList& Unblockables() const = 0;
};

/// Charges the hero who stands in an unlockable's zone, and unlocks it once it is paid for.
class UnlockTriggerController final : public Owner
{
public:
    UnlockTriggerController(IUnlockable& unlockable, IMoneyService& moneyService);

    bool IsUnlocked() const { return _unlockable.IsUnlocked(); }

private:
    void InitUnlockState();
    void StartPaying();

    IUnlockable& _unlockable;
    Owned<CoinPayment> _payment;
    Owned<AZoneWatch> _hero;
};

/// All that an unlockable needs: deriving from it shows the price, or the unlocked thing, and takes the payment.
class AUnlockable : public virtual IUnlockable, public Owner
{
public:
    IUnlockableView& UnlockableView() const final { return *_unlockableView; }
    IUnlockData& GetUnlockData() const final { return _unlockData; }
    const std::function<void()>& OnPostUnlockAction() const final { return _onPostUnlockAction; }
    void SetOnPostUnlockAction(std::function<void()> action) final { _onPostUnlockAction = std::move(action); }
    /// Saves the record, reveals the thing and runs the post-unlock action.
    void Unlock() override;

    UnlockTriggerController& GetUnlockTriggerController() const { return *_unlockTriggerController; }

protected:
    enum class Reveal
    {
        Animated,
        Immediate
    };

    /// The record belongs to the area that owns this element.
    AUnlockable(IUnlockableView& view, IUnlockData& unlockData, IMoneyService& moneyService,
                Reveal reveal = Reveal::Animated);

private:
    Ref<IUnlockableView> _unlockableView;
    IUnlockData& _unlockData;
    Reveal _reveal;
    std::function<void()> _onPostUnlockAction;
    Owned<UnlockTriggerController> _unlockTriggerController;
};

} // namespace cafe
