/*
 * Takes the hero to a randomly picked trigger zone and keeps him there for a random number of
 * frames. The constructor picks the zone and plans the way once; after that each GoOn feeds
 * touches for one frame, and the caller has to run the frame itself. The stroll ends when the stay
 * is over, the way or the time runs out, or the hero or zone is gone.
 */
#include "Driver/Stroll.h"

#include "Driver/Autoplay/FloorPlan.h"
#include "Driver/Running.h"
#include "Driver/Thumb.h"
#include "Engine/Navigation/NavSurface.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"

namespace cafe
{
namespace
{

constexpr float NearEnough = 0.2f;
/// What is not in use is parked far below the floor.
constexpr float FloorReach = 5;
constexpr int LongestWalkFrames = 720;
/// From leaving before any zone acts to outstaying them all.
constexpr int ShortestStayFrames = 40;
constexpr int LongestStayFrames = 200;

// Looks through the zone's own object first and then its parent, and takes the first class name
// containing "Trigger". A missing parent is passed over.
std::string KindOf(const Collider& zone)
{
    for (const SceneObject* object : std::array<const SceneObject*, 2>{&zone.Object(), zone.Object().Parent()})
    {
        for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        {
            if (std::string name(object->Components()[i]->ClassName()); name.find("Trigger") != std::string::npos)
                return name;
        }
    }
    return zone.IsMoving() ? "Somebody" : "Other";
}

std::map<std::string, std::vector<Collider*>> ZonesByKind()
{
    std::map<std::string, std::vector<Collider*>> kinds;
    for (Collider* zone : Scenes::FindAll<Collider>())
    {
        if (zone->IsTrigger && zone->IsRunning() && std::abs(zone->Object().Position().y) < FloorReach)
            kinds[KindOf(*zone)].push_back(zone);
    }
    return kinds;
}

} // namespace

Stroll::Stroll(RandomSource& dice, int finger)
    : _finger(finger), _stayFrames(dice.Int(ShortestStayFrames, LongestStayFrames))
{
    const auto kinds = ZonesByKind();
    if (kinds.empty() || !Running::Find<IMainHero>())
        return;
    // By kind first, or the many plots and tables would crowd out the one gate.
    const auto& [kind, zones] = *std::next(kinds.begin(), dice.Int(0, static_cast<int>(kinds.size())));
    _kind = kind;
    _zone = zones[dice.Int(0, static_cast<int>(zones.size()))];
    _hero = Running::Get<IMainHero>().GetMainHeroView();
    _way = NavSurface::Current()->FindPath(_hero->Object().Position(), _zone->Object().Position());
    // Reversed so that the next corner can be dropped with a cheap pop_back.
    std::reverse(_way.begin(), _way.end());
    _framesLeft = LongestWalkFrames;
}

bool Stroll::GoOn()
{
    // Also the case when the constructor returned early and set neither.
    if (!_hero || !_zone)
        return false;
    const Vec3 position = _hero->Object().Position();
    // Once the stay has begun it goes on, even if the zone moves off the hero.
    if (_framesThere > 0 || Autoplay::GapTo(_zone->WorldShape(), position) <= 0)
    {
        Lift();
        // With a stay of 40, the first 39 calls here give true and the 40th gives false.
        return ++_framesThere < _stayFrames;
    }
    while (!_way.empty() && FlatDistance(position, _way.back()) < NearEnough)
        _way.pop_back();
    // A zone that moves is not followed, so the corners can run out short of it.
    if (_way.empty() || --_framesLeft < 0)
        return false;
    Steer();
    return true;
}

void Stroll::Steer()
{
    // The finger comes down on the resting place first, because PlaceFor measures its push from
    // there.
    if (!IsDown())
        Input::Get().Feed({_finger, TouchPhase::Down, Thumb::RestingPlace()});
    Input::Get().Feed({_finger, TouchPhase::Move, Thumb::PlaceFor(*_hero, _way.back())});
}

bool Stroll::IsDown() const
{
    const auto touches = Input::Get().Touches();
    return std::any_of(touches.begin(), touches.end(), [this](const Touch& one) { return one.finger == _finger; });
}

void Stroll::Lift() const
{
    Input::Get().Feed({_finger, TouchPhase::Cancel, Thumb::RestingPlace()});
}

} // namespace cafe
