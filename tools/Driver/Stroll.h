#pragma once

#include "Driver/Driver.h"

namespace cafe
{

class Collider;
class MainHeroView;

/// The monkey's walk to a zone of the level, picked at random, and its stay there. Unlike a `Thumb` it runs no frame
/// and minds no screen or advert: it goes on steering whatever happens.
class Stroll
{
public:
    /// Without a level, or a zone within reach, it is over at once.
    Stroll(RandomSource& dice, int finger);
    Stroll(const Stroll&) = delete;
    Stroll& operator=(const Stroll&) = delete;
    ~Stroll() { Lift(); }

    /// Feeds one frame's touches. False when it is over.
    bool GoOn();

    /// The class of the zone's trigger component; "Somebody" or "Other" when it has none.
    const std::string& Kind() const { return _kind; }
    /// How long the hero has been in the zone.
    int FramesThere() const { return _framesThere; }

private:
    void Steer();
    bool IsDown() const;
    void Lift() const;

    int _finger;
    Ref<MainHeroView> _hero;
    Ref<Collider> _zone;
    std::string _kind;
    /// The next corner comes last.
    std::vector<Vec3> _way;
    int _framesLeft = 0;
    int _stayFrames = 0;
    int _framesThere = 0;
};

} // namespace cafe
