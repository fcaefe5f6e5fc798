#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Label.h"

namespace cafe
{

/// A scene's settings for turning touches into pointer events. While none is running, the defaults hold.
class EventSystem final : public Component
{
public:
    static constexpr float DefaultDragThreshold = 24;

    /// The oldest running one, if any.
    static EventSystem* Current();

    void Describe(Fields& fields) override;

    /// How far a finger moves before it drags, in the canvas's units.
    float DragThreshold = DefaultDragThreshold;

protected:
    void OnEnable() override;
};

/// Questions about, and orders to, all the canvases together. Positions are in pixels.
namespace Ui
{

/// No control answers while `lifetime` lasts, or until the handle is disposed. The raw fingers of `Input` go on.
Subscription BlockInput(Lifetime& lifetime);
bool IsInputBlocked();

/// The topmost object that would take or stop a touch there.
SceneObject* ObjectAt(Vec2 point);

struct VisibleControl
{
    Ref<Control> control;
    std::string name;
    /// Of the part that is not cut off.
    Vec2 center;
    bool interactable;
    /// A touch at the centre would not reach it.
    bool covered;

    bool CanBeTapped() const { return interactable && !covered; }
};

/// In drawing order. These walk every canvas: not for every frame.
std::vector<VisibleControl> VisibleControls();
/// Screen canvases' and, wherever they stand, world canvases'. Empty labels are left out.
std::vector<Label*> VisibleLabels();
std::vector<std::string> VisibleTexts();

} // namespace Ui

} // namespace cafe
