#pragma once

#include "Driver/Autoplay/Shopping.h"

namespace cafe::Autoplay
{

/// The work in one loaded level. It keeps no plan: after every errand it looks round and takes the one that is worth
/// most for its walk, so it can carry on from any state and after any interruption.
class Shift
{
public:
    explicit Shift(Hands& hands);

    /// Its level has been unloaded.
    bool IsOver() const { return !_cafe.hall; }
    int Level() const { return _cafe.level; }
    bool CanWork() const { return _legs.CanMove(); }

    /// Runs one errand, or idles for a moment.
    void Work();
    /// What it is after and what it has, for the message of giving up.
    std::string Situation() const;

    const Event<>& OnBought() const { return _shopping.OnBought; }
    /// It has had nothing to do for so many seconds.
    Event<float> OnIdled;

private:
    std::optional<Errand> Choose();
    void Idle();

    Hands& _hands;
    Premises _cafe;
    Legs _legs{_hands};
    Chores _chores{_cafe, _legs};
    Shopping _shopping{_cafe, _chores, _legs, _hands};
    std::string _purpose;
};

} // namespace cafe::Autoplay
