#pragma once

#include "Driver/Autoplay/Errand.h"

namespace cafe::Autoplay
{

/// The work that earns money: from the plots, through the pens and machines, to the tables and the register.
class Chores
{
public:
    Chores(const Premises& cafe, Legs& legs) : _cafe(cafe), _legs(legs) {}

    void Propose(Errands& errands) const;
    /// The last resort of a player who can neither sell nor buy: feeding the harvest to the trash can's pig.
    void ProposeScraping(Errands& errands) const;

    /// How many units the kitchen could use from the delivery stand.
    int WantedFromDelivery() const;

private:
    /// How many more of a product have a use, and how many of those a guest is waiting for.
    struct Need
    {
        int wanted = 0;
        int urgent = 0;
    };

    void ProposeTakingMoney(Errands& errands) const;
    void ProposeServing(Errands& errands) const;
    void ProposeLoading(Errands& errands, const Works& works, Need need) const;
    void ProposeFetching(Errands& errands, const Source& source, Need need) const;
    void ProposeClearingTheTray(Errands& errands) const;

    bool AllWaitForADeliveryTooDear() const;
    Need NeedOf(const Works& machine) const;
    Need FeedNeedOf(const Works& pen) const;
    /// Of all the machines together, and of the pens too when it is a crop. What is on the tray is not taken off.
    Need NeedForCooking(std::string_view product) const;
    Need NeedForCrop(std::string_view product) const;
    int CarriedFor(const IAcceptProducts& accepter) const;

    Errand Taking(const Source& source, int count, float worth) const;
    Errand Giving(std::string purpose, const Ref<Collider>& zone, int count, float worth) const;
    Errand Trashing(float worth) const;

    const Premises& _cafe;
    Legs& _legs;
};

} // namespace cafe::Autoplay
