#pragma once

#include "Engine/Physics/Collider.h"

#include <span>

namespace cafe
{

class Route;

/// Walks its object over the navigation surface and turns it the way it goes. Agents step round each other where there
/// is room and brush through each other where there is none, so nobody is ever held up for good.
///
/// While it is disabled the object is free to be moved or given another parent, and the destination is forgotten. While
/// it is enabled it gives way to whatever else moves the object (a jump), and goes on from where that ends.
class NavAgent final : public Component, public virtual IMover
{
public:
    NavAgent();
    ~NavAgent() override;
    void Describe(Fields& fields) override;

    /// It goes as near to the point as the surface allows. False, and nothing changes, when the agent is disabled or
    /// either of the two is far from the surface. It may be called every frame.
    bool SetDestination(Vec3 point);
    /// The point as it was given; the agent's own position when it has none.
    Vec3 Destination() const;

    /// Puts the object there and forgets the destination. From just beside the surface (a seat) it then steps onto it.
    /// False when the point is far from the surface.
    bool Warp(Vec3 point);

    /// A halted agent keeps its destination, takes new ones, and stands until the halt is lifted.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    /// Exactly zero while it stands.
    Vec3 Velocity() const { return _velocity; }
    bool IsMoving() const { return _velocity != Vec3(0); }
    Vec3 Position() const { return Object().Position(); }

    float Speed = 3.5f;
    float Acceleration = 20;
    /// Degrees a second; zero leaves the rotation alone.
    float AngularSpeed = 720;
    float StoppingDistance = 0;
    /// The room it likes to have among other agents.
    float Radius = 0.35f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    /// An agent as the others see it during a frame.
    struct Neighbour
    {
        NavAgent* agent;
        std::size_t seniority;
        Vec2 position;
        float radius;
        bool isStanding;
    };

    bool IsWalking() const { return _underWay && !_stopped; }
    bool Locate();
    void Forget();
    void Stand();
    void Advance(float seconds, std::span<const Neighbour> crowd);
    void Walk(float seconds, std::span<const Neighbour> crowd);
    bool HasArrived(float distanceLeft, std::span<const Neighbour> crowd) const;
    float WantedSidestep(Vec2 heading, float reach, std::span<const Neighbour> crowd) const;
    void TurnTowards(Vec3 direction, float seconds);

    std::unique_ptr<Route> _route;
    std::optional<Vec3> _destination;
    /// Where the agent last saw or put its object.
    Vec3 _position;
    /// From the route's position to the object, while that is still stepping onto the surface.
    Vec3 _offSurface;
    Vec3 _velocity;
    /// Its place among the agents, by when they were enabled.
    std::size_t _seniority = 0;
    float _pace = 0;
    /// Metres to the right for each metre ahead.
    float _sidestep = 0;
    /// For so many more seconds it takes no notice of the others.
    float _pushingThrough = 0;
    bool _underWay = false;
    bool _stopped = false;
};

} // namespace cafe
