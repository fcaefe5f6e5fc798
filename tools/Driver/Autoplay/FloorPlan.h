#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"

namespace cafe::Autoplay
{

/// The distance over the floor from a point to a shape's outline; none, or less, inside it.
float GapTo(const Shape& shape, Vec3 point);

/// Where a walk ends: with the hero just inside a zone, or just clear of it.
struct Goal
{
    enum class Side
    {
        Inside,
        Outside
    };

    /// How far a hero at `point` still has to go at least.
    float DistanceFrom(Vec3 point) const;

    Shape zone;
    Side side = Side::Inside;
};

/// Finds the hero's ways over a grid of the floor as it stands. The navigation mesh would not do: it knows neither the
/// barriers nor the zones in which products change hands, and those have to be walked round.
class FloorPlan
{
public:
    /// The corners after `from`; empty when there is no way.
    std::vector<Vec3> FindWay(Vec3 from, const Goal& goal);

private:
    /// Dearer ones come later.
    enum class Ground : std::uint8_t
    {
        Open,
        Zone,
        Solid
    };

    void Survey(const Goal& goal);
    void Paint(const Shape& shape, float margin, Ground ground);
    /// Answers the cell at which the cheapest way ends; `_cameFrom` leads back from it.
    std::optional<int> Search(int start, const Goal& goal);
    std::vector<Vec3> Straighten(const std::vector<int>& cells) const;
    bool IsOpenBetween(Vec3 from, Vec3 to) const;

    glm::ivec2 SquareAt(Vec3 point) const;
    int CellAt(Vec3 point) const;
    Vec3 CentreOf(int cell) const;

    Vec3 _corner;
    glm::ivec2 _size{};
    std::vector<Ground> _ground;
    std::vector<float> _cost;
    std::vector<int> _cameFrom;
};

} // namespace cafe::Autoplay
