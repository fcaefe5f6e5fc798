#include "Engine/Navigation/NavAgent.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/LiveList.h"
#include "Engine/Navigation/Route.h"

#include <algorithm>

namespace cafe
{
namespace
{

/// Nearer than this is there.
constexpr float ArrivalTolerance = 0.02f;
/// With someone standing on its destination, an agent is content with this. The game's tightest arrival is 0.5 m.
constexpr float CrowdedArrival = 0.45f;
/// How far ahead an agent minds the others.
constexpr float Foresight = 2;
/// Metres aside for each metre ahead. It is finite, so an agent that gives way still gets on.
constexpr float WidestSidestep = 1.2f;
/// The share of a change of sidestep that is made in a second.
constexpr float SidestepEagerness = 10;
/// When giving way costs more than this share of its headway, an agent pushes through for a while instead.
constexpr float WorstDelay = 0.75f;
constexpr float PushingSeconds = 0.5f;

Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

} // namespace

/// Moves all enabled agents once a frame. Each sees the others where they stood when the frame began.
class Crowd final : public Owner
{
public:
    Crowd()
    {
        Engine::Current().On(Phase::Agents).Subscribe(*this, [this] { Advance(Time::Delta()); });
    }

    LiveList<NavAgent> Agents;

private:
    using Neighbour = NavAgent::Neighbour;

    void Advance(float seconds)
    {
        if (seconds <= 0)
            return;
        _neighbours.clear();
        Agents.ForEach([this](NavAgent& agent) {
            agent._seniority = _neighbours.size();
            _neighbours.push_back({&agent, agent._seniority, Flat(agent._position), agent.Radius, !agent.IsWalking()});
        });
        std::ranges::sort(_neighbours, {},
                          [](const Neighbour& one) { return std::pair(one.position.x, one.seniority); });
        for (const Neighbour& self : _neighbours)
            self.agent->Advance(seconds, self.isStanding ? std::span<const Neighbour>() : Around(self));
    }

    /// Those who are near enough along x to matter.
    std::span<const Neighbour> Around(const Neighbour& self) const
    {
        const float reach = Foresight + 2 * self.radius;
        const auto x = [](const Neighbour& one) { return one.position.x; };
        return {std::ranges::lower_bound(_neighbours, x(self) - reach, {}, x),
                std::ranges::upper_bound(_neighbours, x(self) + reach, {}, x)};
    }

    std::vector<Neighbour> _neighbours;
};

REGISTER_TYPE(NavAgent);

NavAgent::NavAgent() : _route(std::make_unique<Route>())
{
}
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields)
{
    DESCRIBE(fields, Speed, Acceleration, AngularSpeed, StoppingDistance, Radius);
}

void NavAgent::OnEnable()
{
    Engine::System<Crowd>().Agents.Add(WhileEnabled(), *this);
    _position = Position();
}

void NavAgent::OnDisable()
{
    Forget();
}

bool NavAgent::SetDestination(Vec3 point)
{
    if (!IsRunning())
        return false;
    const bool isLocated = _route->IsOnSurface() && Position() == _position;
    if (isLocated && _destination == point)
        return true;
    if (!(isLocated || Locate()) || !_route->LeadTo(point))
        return false;
    _destination = point;
    _underWay = true;
    return true;
}

Vec3 NavAgent::Destination() const
{
    return _destination.value_or(Position());
}

bool NavAgent::Warp(Vec3 point)
{
    Object().SetPosition(point);
    Forget();
    return Locate();
}

void NavAgent::SetStopped(bool stopped)
{
    _stopped = stopped;
    if (stopped)
        Stand();
}

bool NavAgent::Locate()
{
    _position = Position();
    const bool found = _route->StartAt(_position);
    _offSurface = found ? _position - _route->Position() : Vec3(0);
    _underWay = found && _destination && _route->LeadTo(*_destination);
    return found;
}

void NavAgent::Forget()
{
    _route->Drop();
    _destination.reset();
    _offSurface = {};
    _underWay = false;
    Stand();
}

void NavAgent::Stand()
{
    _velocity = {};
    _pace = 0;
    _sidestep = 0;
}

void NavAgent::Advance(float seconds, std::span<const Neighbour> crowd)
{
    // Something else is moving the object: let it, and find the way again once it has let go.
    if (const Vec3 position = Position(); position != _position)
    {
        _position = position;
        _route->Drop();
        _underWay = _destination.has_value();
        Stand();
        return;
    }
    if (_stopped || (!_underWay && _offSurface == Vec3(0)) || (!_route->IsOnSurface() && !Locate()))
    {
        Stand();
        return;
    }

    if (_underWay)
        Walk(seconds, crowd);
    if (const float distance = glm::length(_offSurface); distance > 0)
        _offSurface *= std::max(1 - Speed * seconds / distance, 0.0f);
    Object().SetPosition(_route->Position() + _offSurface);
    _position = Position();
}

void NavAgent::Walk(float seconds, std::span<const Neighbour> crowd)
{
    const Vec3 from = _route->Position();
    const float distanceLeft = glm::distance(Flat(from), Flat(_route->End()));
    const std::optional<Vec3> corner = _route->NextCorner();
    const bool isLastLeg = corner && glm::distance(Flat(*corner), Flat(_route->End())) < ArrivalTolerance;
    if (!corner || (isLastLeg && HasArrived(distanceLeft, crowd)))
    {
        _underWay = false;
        Stand();
        return;
    }

    const float toCorner = glm::distance(Flat(from), Flat(*corner));
    const Vec2 heading = (Flat(*corner) - Flat(from)) / toCorner;
    _pace = std::min(_pace + Acceleration * seconds, Speed);
    if (isLastLeg)
        _pace = std::min(_pace, std::sqrt(2 * Acceleration * (distanceLeft - StoppingDistance)));

    _pushingThrough = std::max(_pushingThrough - seconds, 0.0f);
    const float reach = std::min(Foresight, distanceLeft);
    const float wanted = _pushingThrough > 0 ? 0 : WantedSidestep(heading, reach, crowd);
    _sidestep = Lerp(_sidestep, wanted, std::min(SidestepEagerness * seconds, 1.0f));

    // The sidestep fades towards a corner, or the agent would circle it.
    const float sidestep = _sidestep * std::min(toCorner / (2 * Radius), 1.0f);
    const Vec2 direction = glm::normalize(heading + Vec2(heading.y, -heading.x) * sidestep);
    const float stride = std::min(_pace * seconds, toCorner);
    _route->Move(Vec3(direction.x, 0, direction.y) * stride);

    const Vec3 moved = _route->Position() - from;
    if (glm::dot(Flat(moved), heading) < stride * (1 - WorstDelay))
    {
        _pushingThrough = PushingSeconds;
        _sidestep = 0;
    }
    _velocity = moved / seconds;
    TurnTowards({direction.x, 0, direction.y}, seconds);
}

bool NavAgent::HasArrived(float distanceLeft, std::span<const Neighbour> crowd) const
{
    if (distanceLeft <= StoppingDistance + ArrivalTolerance)
        return true;
    if (glm::distance(_position, *_destination) > CrowdedArrival)
        return false;
    return std::ranges::any_of(crowd, [this](const Neighbour& other) {
        return other.isStanding && glm::distance(other.position, Flat(*_destination)) < CrowdedArrival;
    });
}

float NavAgent::WantedSidestep(Vec2 heading, float reach, std::span<const Neighbour> crowd) const
{
    /// Someone this nearly dead ahead is passed on the right, so that two who meet choose opposite sides.
    constexpr float DeadAhead = 0.05f;
    constexpr float Urgency = 4;

    float sidestep = 0;
    for (const Neighbour& other : crowd)
    {
        const float x = other.position.x - _position.x;
        const float z = other.position.y - _position.z;
        const float ahead = x * heading.x + z * heading.y;
        const float toRight = x * heading.y - z * heading.x;
        const float room = Radius + other.radius;
        if (std::abs(toRight) >= room || ahead < -room / 2 || ahead > reach || other.agent == this)
            continue;
        // Two who set out from one point part by seniority.
        const bool isAbreast = std::abs(ahead) < DeadAhead && std::abs(toRight) < DeadAhead;
        const bool goLeft = isAbreast ? _seniority < other.seniority : toRight > DeadAhead;
        const float need = (1 - std::abs(toRight) / room) * (1 - std::max(ahead, 0.0f) / Foresight);
        sidestep += (goLeft ? -need : need) * Urgency;
    }
    return std::clamp(sidestep, -WidestSidestep, WidestSidestep);
}

void NavAgent::TurnTowards(Vec3 direction, float seconds)
{
    if (AngularSpeed <= 0)
        return;
    const Vec3 forward = Object().Forward();
    const float yaw = std::atan2(forward.x, forward.z);
    const float turn = std::remainder(std::atan2(direction.x, direction.z) - yaw, glm::radians(360.0f));
    const float limit = glm::radians(AngularSpeed) * seconds;
    Object().SetRotation(glm::angleAxis(yaw + std::clamp(turn, -limit, limit), Axis::Up));
}

} // namespace cafe
