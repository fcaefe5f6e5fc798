/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on the engine
 * and its input. PumpEvents drains the queue into Handle, which sends the mouse and direct touches
 * through Feed and passes text, keys, focus and quitting straight on. Places travel as fractions
 * of the window from its upper left until Feed makes them pixels from the lower left. The
 * constructor writes to the current engine, so an engine has to exist first.
 */
#include "Host/Window.h"

#include "Engine/Core/Engine.h"

#include <SDL.h>

#include <cstdlib>

namespace cafe
{
namespace
{

// Shares one list with SDL's finger ids, so it sits at the far negative end, where it is unlikely
// to meet one.
constexpr std::int64_t MousePointer = std::numeric_limits<std::int64_t>::min();
constexpr glm::ivec2 SmallestSize{180, 180};
/// Leaves room for the title bar.
constexpr float UsableDesktopShare = 0.95f;

[[noreturn]] void Fail(std::string_view problem)
{
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

// Scales both sides by one factor, so the shape stays, and never enlarges. On a usable desktop of
// 1920x1040, a size of 1000x1976 has room for factors of 1.824 and 0.5, and becomes 500x988. If
// the bounds cannot be read, the size comes back unchanged.
glm::ivec2 ShrunkToDesktop(glm::ivec2 size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * UsableDesktopShare / Vec2(size);
    return Vec2(size) * std::min({1.0f, room.x, room.y});
}

TouchPhase PhaseOf(Uint32 eventType)
{
    if (eventType == SDL_FINGERDOWN || eventType == SDL_MOUSEBUTTONDOWN)
        return TouchPhase::Down;
    return eventType == SDL_FINGERUP || eventType == SDL_MOUSEBUTTONUP ? TouchPhase::Up : TouchPhase::Move;
}

} // namespace

// Window declares this before its window and context, so it is destroyed after them and SDL
// outlives both.
struct Window::Video
{
    Video()
    {
        // Otherwise a touch would arrive twice, as a finger and as a made-up mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Left to itself, SDL falls back on a window that nobody can see; a driver named as nothing counts as none.
        if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver == '\0')
            ::unsetenv("SDL_VIDEODRIVER");
        // At default priority, a driver named in the environment still wins over this list.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on");
    }
    ~Video() { SDL_Quit(); }
};

Window::Window(const std::string& title, glm::ivec2 size, Sizing sizing)
    : _video(std::make_unique<Video>()), _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (sizing == Sizing::ShrinkToDesktop)
        size = ShrunkToDesktop(size);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    // Without a window there is no context either, so this one check covers both failures.
    if (!_context)
        Fail("It needs OpenGL ES 3, which this display does not offer");

    // A window that is asked for smaller than the limit keeps its own size as the limit: 160x400
    // gives 160x180.
    const glm::ivec2 smallest = glm::min(size, SmallestSize);
    SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    Engine::Current().ScreenSize.Set(SizeInPixels());
    ScreenOrientation::Get().OnRequested.Subscribe(_lifetime, [this](Orientation wanted) { Turn(wanted); });
}

// Defined here because the unique_ptr needs the complete Video to delete it.
Window::~Window() = default;

void Window::PumpEvents()
{
    const bool wantsText = Input::Get().WantsText.Value();
    if (wantsText != static_cast<bool>(SDL_IsTextInputActive()))
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // Read after the events, so a resize among them reaches the engine without a case of its own
    // in Handle.
    Engine::Current().ScreenSize.Set(SizeInPixels());
}

void Window::Turn(Orientation wanted)
{
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // Swaps the sides only when the shape is wrong: 1280x720 becomes 720x1280 for portrait. A
    // square counts as portrait.
    if ((size.x > size.y) != (wanted == Orientation::Landscape))
        SDL_SetWindowSize(_window.get(), size.y, size.x);
}

void Window::Swap()
{
    SDL_GL_SwapWindow(_window.get());
}

glm::ivec2 Window::SizeInPixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimised() const
{
    return SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Feed(MousePointer, PhaseOf(event.type), PlaceOf(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: Feed(MousePointer, TouchPhase::Move, PlaceOf(event.motion.x, event.motion.y)); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Trackpads report fingers too, but they already move the mouse pointer.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            Feed(event.tfinger.fingerId, PhaseOf(event.type), {event.tfinger.x, event.tfinger.y});
        break;
    case SDL_TEXTINPUT: Input::Get().FeedText(event.text.text); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            Input::Get().FeedKey(EditKey::Backspace);
        else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            Input::Get().FeedKey(EditKey::Enter);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Engine::Current().SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_QUIT: Engine::Current().Quit(); break;
    }
}

// Gives each pointer that is down a slot, whose index is the finger number the game sees. A slot
// keeps its index until its pointer lifts, and the lowest free one is used next: with fingers 0
// and 1 down, lifting 0 lets the next touch be 0 while 1 stays 1. Moves and releases of a pointer
// that is not down are dropped, which is how hovering with the mouse is ignored.
void Window::Feed(std::int64_t pointer, TouchPhase phase, Vec2 place)
{
    auto finger = std::find(_fingers.begin(), _fingers.end(), pointer);
    if (finger == _fingers.end())
    {
        if (phase != TouchPhase::Down)
            return;
        finger = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        if (finger == _fingers.end())
            finger = _fingers.emplace(finger);
    }
    *finger = phase == TouchPhase::Up ? std::nullopt : std::optional(pointer);
    // Turns y upside down: in 800x600 pixels, the place (0.25, 0.25) becomes (200, 450).
    const Vec2 position = Vec2(place.x, 1 - place.y) * Vec2(SizeInPixels());
    Input::Get().Feed({static_cast<int>(finger - _fingers.begin()), phase, position});
}

// Mouse events count in window units, which can differ from pixels on a dense display, so this
// divides by the window's size and not by SizeInPixels.
Vec2 Window::PlaceOf(int x, int y) const
{
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return Vec2(x, y) / Vec2(glm::max(size, 1));
}

std::filesystem::path UserDataFolder(const std::string& application)
{
    // SDL allocates this string and wants it back through SDL_free; the returned path holds a
    // copy.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, application.c_str()), &SDL_free);
    if (!path)
        Fail("Cannot make the data folder; name another with --data-dir");
    return path.get();
}

} // namespace cafe
