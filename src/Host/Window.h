#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Services/ScreenOrientation.h"

#include <filesystem>

struct SDL_Window;
union SDL_Event;

namespace cafe
{

/// The game's window, whose OpenGL ES 3 context is current while it lives. It gives the running engine its screen size,
/// fingers (the mouse is one), keys and signals.
class Window
{
public:
    enum class Sizing
    {
        Exact,
        ShrinkToDesktop
    };

    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 size, Sizing sizing = Sizing::Exact);
    ~Window();

    /// Passes on all that has happened since the last call.
    void PumpEvents();
    /// Shows what has been drawn.
    void Swap();

    glm::ivec2 SizeInPixels() const;
    bool IsMinimised() const;

private:
    struct Video;

    void Handle(const SDL_Event& event);
    void Turn(Orientation wanted);
    /// `place` is a fraction of the window, from its upper left.
    void Feed(std::int64_t pointer, TouchPhase phase, Vec2 place);
    Vec2 PlaceOf(int x, int y) const;

    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// The system's pointer for each finger that is down.
    std::vector<std::optional<std::int64_t>> _fingers;
    Lifetime _lifetime;
};

/// The system's folder for the user's data of an application.
std::filesystem::path UserDataFolder(const std::string& application);

} // namespace cafe
