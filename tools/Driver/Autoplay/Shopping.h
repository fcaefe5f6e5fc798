#pragma once

#include "Driver/Autoplay/Chores.h"

namespace cafe::Autoplay
{

/// The spending of money: unlocks, deliveries, upgrades, staff and the gate.
class Shopping
{
public:
    Shopping(const Premises& cafe, const Chores& chores, Legs& legs, Hands& hands);

    void Propose(Errands& errands);
    /// Without more money no guest can be served.
    bool IsStranded() const;
    /// The next unlock or the gate, with its price, for a report.
    std::string NextGoal() const;

    /// Something has been unlocked, upgraded or hired.
    Event<> OnBought;

private:
    /// A card on one of the two upgrade screens.
    struct Card
    {
        Ref<Collider> desk;
        /// Names of controls. Only props have a tab.
        std::string tab;
        std::string button;
        int price = 0;
    };

    void ProposeUnlocks(Errands& errands);
    void ProposeGate(Errands& errands);
    void ProposeDelivery(Errands& errands);
    void ProposeUpgrade(Errands& errands);

    std::optional<Card> StaffCard() const;
    std::optional<Card> PropCard() const;
    /// The money less what the next delivery needs.
    int Spare() const;

    void Unlock(IUnlockable& unlockable);
    void Buy(const Card& card);
    void Order(int units);
    /// Stands in the zone until its screen has slid in.
    bool OpenScreenOf(const Collider& zone);

    const Premises& _cafe;
    const Chores& _chores;
    Legs& _legs;
    Hands& _hands;
    Ref<Collider> _heroDesk;
    Ref<Collider> _propsDesk;
    /// Upgrades must not starve the unlocks: there is one visit to a desk at most between two of those.
    bool _mayUpgrade = true;
};

} // namespace cafe::Autoplay
