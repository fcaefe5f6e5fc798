/*
 * Feeds a touch handler from the pointer events of a panel, and converts screen pixels into
 * fractions of that panel.
 */
#include "Game/GeneralKit/UI/TouchPanel.h"

#include "Engine/Core/Engine.h"

namespace cafe
{

REGISTER_TYPE(TouchPanel);

void TouchPanel::Describe(Fields& fields)
{
    DESCRIBE(fields, _targetPanel);
}

Vec2 TouchPanel::ScreenSpaceToRelative(Vec2 pos) const
{
    const Rect area = _targetPanel->ScreenArea();
    const auto screenHeight = static_cast<float>(Engine::Current().ScreenSize.Value().y);
    // The area's y counts upwards and `pos` counts downwards: on a screen 1080 high, a top edge at
    // 900 lies 180 pixels down.
    return (pos - Vec2(area.min.x, screenHeight - area.max.y)) / area.Size();
}

void TouchPanel::OnStart()
{
    // The listeners go to the panel set at this moment; a later `SetTargetPanel` does not move
    // them.
    SceneObject& panel = _targetPanel->Object();
    PointerEvents& trigger = panel.Find<PointerEvents>() ? panel.Get<PointerEvents>() : panel.Add<PointerEvents>();
    AddTriger(trigger, PointerAction::Down, [this] { TouchDown(); });
    AddTriger(trigger, PointerAction::Up, [this] { TouchUp(); });
    // A release that follows an exit does nothing, as `TouchUp` ignores a touch already ended.
    AddTriger(trigger, PointerAction::Exit, [this] { TouchUp(); });
}

void TouchPanel::OnDestroy()
{
    if (PointerEvents* trigger = _targetPanel ? _targetPanel->Object().Find<PointerEvents>() : nullptr)
        trigger->RemoveAllListeners();
}

void TouchPanel::AddTriger(PointerEvents& trigger, PointerAction type, Handler<> callback)
{
    trigger.On(type).Subscribe(*this, std::move(callback));
}

} // namespace cafe
