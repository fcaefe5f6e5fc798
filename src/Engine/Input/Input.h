#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Owner.h"
#include "Engine/Reactive/Property.h"

#include <span>
#include <variant>

namespace cafe
{

enum class TouchPhase
{
    Down,
    Move,
    Up,
    Cancel ///< Taken away, as when the focus is lost: an `Up` that clicks nothing.
};

struct Touch
{
    int finger = 0;
    TouchPhase phase = TouchPhase::Down;
    /// In pixels from the lower left of the screen.
    Vec2 position{};
};

enum class EditKey
{
    Backspace,
    Enter
};

/// The fingers and the keyboard. The host feeds it at any time; everything is told in order in the next `Phase::Input`.
/// Each finger goes down, moves and comes up in that order: what does not fit is dropped.
class Input final : public Owner
{
public:
    static Input& Get();

    Input();

    void Feed(Touch touch) { _queue.emplace_back(touch); }
    /// UTF-8.
    void FeedText(std::string text) { _queue.emplace_back(std::move(text)); }
    void FeedKey(EditKey key) { _queue.emplace_back(key); }

    /// The fingers on the screen, oldest first.
    std::span<const Touch> Touches() const { return _touches; }
    /// A finger came down on an untouched screen in this frame.
    bool PrimaryWentDown() const { return _primaryWentDown; }

    /// Every finger, whether or not it is over a control. `OnFingerUp` tells of cancelled touches too.
    Event<Touch> OnFingerDown;
    Event<Touch> OnFingerMove;
    Event<Touch> OnFingerUp;
    Event<std::string> OnText;
    Event<EditKey> OnKey;

    /// True while a text field is being edited: the host shows its keyboard.
    Property<bool> WantsText;

private:
    using Signal = std::variant<Touch, std::string, EditKey>;

    void TellAll();
    void Tell(const Touch& touch);
    void Tell(const std::string& text) { OnText.Raise(text); }
    void Tell(EditKey key) { OnKey.Raise(key); }
    void CancelTouches();

    std::vector<Signal> _queue;
    std::vector<Signal> _telling;
    std::vector<Touch> _touches;
    bool _primaryWentDown = false;
};

} // namespace cafe
