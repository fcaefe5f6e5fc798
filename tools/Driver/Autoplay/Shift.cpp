/*
 * Runs a level as a series of single decisions. `Work` has the chores and the shopping propose
 * errands, picks the one with the highest worth per second and runs it to its end, or idles when
 * none is left. Nothing is carried over but the last purpose, which is kept for `Situation`.
 */
#include "Driver/Autoplay/Shift.h"

#include "Game/Core/Products/TrayForProducts.h"

#include <fmt/ranges.h>

namespace cafe::Autoplay
{
namespace
{

/// The seconds that any errand takes besides its walk.
constexpr float TimeOnTheSpot = 2;
constexpr float TimeBetweenLooks = 0.3f;

} // namespace

Shift::Shift(Hands& hands) : _hands(hands)
{
}

void Shift::Work()
{
    const float start = _hands.Now();
    if (const std::optional<Errand> errand = Choose())
    {
        // Noted before the run, so that `Situation` can name the errand even when it throws.
        _purpose = errand->purpose;
        Log::Info("[Autoplay] {:.1f} s, {} coins, {} on the tray: {}", start, _cafe.Money(), _cafe.Carried(), _purpose);
        errand->run();
    }
    else
    {
        Idle();
        OnIdled.Raise(_hands.Now() - start);
    }
    // An errand may break off before a frame has passed. Resting for one makes sure that each call
    // moves the time on, so a caller's loop cannot spin in place.
    if (_hands.Now() == start)
        _hands.Rest();
}

std::optional<Errand> Shift::Choose()
{
    Errands errands;
    _chores.Propose(errands);
    _shopping.Propose(errands);
    // Scraping is the last resort, proposed only when there is neither a chore nor anything to
    // buy.
    if (errands.empty() && _shopping.IsStranded())
        _chores.ProposeScraping(errands);

    std::optional<Errand> best;
    float bestRate = 0;
    for (Errand& errand : errands)
    {
        // A worth of 60 at 4 seconds' walk gives 60 / (4 + 2) = 10. An equal rate does not replace
        // the earlier errand, and a worth of 0 is never chosen.
        if (const float rate = errand.worth / (_cafe.TimeTo(*errand.zone) + TimeOnTheSpot); rate > bestRate)
        {
            bestRate = rate;
            best = std::move(errand);
        }
    }
    return best;
}

void Shift::Idle()
{
    _purpose = "wait for something to do";
    // Whatever ripens under the hero's feet would be taken.
    const auto stepOff = [this](const Source& source) {
        if (IsOpen(source.collectZone) && _legs.IsInside(*source.collectZone))
            _legs.StepOutOf(*source.collectZone);
    };
    std::ranges::for_each(_cafe.plots, stepOff);
    std::ranges::for_each(_cafe.pens, stepOff);
    std::ranges::for_each(_cafe.machines, stepOff);
    _legs.Stand(TimeBetweenLooks);
}

std::string Shift::Situation() const
{
    std::vector<std::string> carried;
    for (const ProductPtr& product : _cafe.tray->Products())
        carried.push_back(product->ProductName());
    std::vector<std::string> ordered;
    for (const Works& machine : _cafe.machines)
        ordered.insert(ordered.end(), _cafe.Ordered(machine.product), machine.product);
    return fmt::format("on level {}, waiting for {} with {} coins; the last errand was to {}; the tray holds [{}] and "
                       "the tables want [{}]",
                       _cafe.level, _shopping.NextGoal(), _cafe.Money(), _purpose, fmt::join(carried, ", "),
                       fmt::join(ordered, ", "));
}

} // namespace cafe::Autoplay
