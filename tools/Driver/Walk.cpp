/*
 * Walks the hero to a named object along a path over the navigation surface, corner by corner,
 * with a Thumb on the joystick. The game moves on only through Thumb::Steer, which runs a frame
 * each time. A missing object, no path, a locked joystick or a stuck hero ends the command with an
 * exception.
 */
#include "Driver/Running.h"
#include "Driver/Thumb.h"

#include "Engine/Navigation/NavSurface.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/JoystickInput/IJoystick.h"

namespace cafe
{
namespace
{

constexpr float NearEnough = 0.15f;
/// In frames: how long a stretch may take beyond its length, before the hero counts as stuck.
constexpr int Patience = 120;

/// A name, or several with slashes between them, each somewhere below the one before.
SceneObject& Destination(const std::string& path)
{
    // For "A/B", A is looked up in the scenes and B then somewhere below A.
    SceneObject* object = nullptr;
    for (const auto& name : std::filesystem::path(path))
    {
        object = object ? object->FindBelow(name.native()) : Scenes::FindObject(name.native());
        if (!object)
            throw std::runtime_error(fmt::format("There is no object \"{}\"", path));
    }
    return *object;
}

void WalkCommand(Driver& driver, Arguments& arguments, Json&)
{
    const std::string name(arguments.Rest());
    const Ref<MainHeroView> hero = Running::Get<IMainHero>().GetMainHeroView();
    const Ref<IJoystick> joystick = Running::Get<IJoystick>();
    const auto corners = NavSurface::Current()->FindPath(hero->Object().Position(), Destination(name).Position());
    if (corners.empty())
        throw std::runtime_error(fmt::format("There is no way to {}", name));

    // Its destructor lifts the finger, also when one of the checks below throws.
    Thumb thumb(driver);
    for (const Vec3& corner : corners)
    {
        const auto distance = [&] { return FlatDistance(hero->Object().Position(), corner); };
        // Each corner gets its own allowance: 6 units at speed 3 with frames of 0.02 seconds would
        // give about 120 + 100 = 220 frames.
        int frames = Patience + static_cast<int>(distance() / hero->MovementSpeed / Driver::FrameTime);
        while (distance() > NearEnough)
        {
            if (!joystick->IsActive())
                throw std::runtime_error(fmt::format("The joystick was locked on the way to {}", name));
            if (--frames < 0)
                throw std::runtime_error(fmt::format("The hero is stuck on the way to {}", name));
            thumb.Steer(*hero, corner);
        }
    }
}

} // namespace

REGISTER_COMMAND("walk", WalkCommand);

} // namespace cafe
