/*
 * Projects a fixed target in each late frame while enabled, then picks the marker's icon, place,
 * angle and size from the result. Without a camera or a target the marker is left as it was.
 */
#include "Game/UI/Pointer/TargetPointer.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Ui/Ui.h"

namespace cafe
{

REGISTER_TYPE(TargetPointer);

void TargetPointer::Describe(Fields& fields)
{
    DESCRIBE(fields, Target, PointerUI, PointerIcon, OutOfScreenIcon, InterfaceScale);
}

void TargetPointer::OnCreate()
{
    // Point resizes the marker in each frame, so it scales from this first size; scaling the
    // current one at 50 percent would halve it again and again.
    _startPointerSize = PointerUI->Size();
}

void TargetPointer::OnEnable()
{
    EveryLateFrame().Subscribe(WhileEnabled(), [this] { Point(); });
}

void TargetPointer::Point()
{
    if (!_mainCamera)
        _mainCamera = Camera::Main();
    if (!_mainCamera || !Target)
        return;

    const Vec2 screen = Engine::Current().ScreenSize.Value();
    const SceneObject& eye = _mainCamera->Object();
    Vec2 seen = _mainCamera->WorldToScreen(Target->Position());
    Vec2 place = seen;
    float side = 1;
    const bool isBehind = glm::dot(eye.Forward(), Target->Position() - eye.Position()) < 0;
    if (isBehind)
    {
        // The projection of a point behind the camera is mirrored.
        const bool isAbove = eye.Position().y < Target->Position().y;
        seen = -seen;
        // The marker goes to the top or bottom edge by comparing heights. The mirrored point
        // usually lies below either edge, so for a target above the direction is negated to make
        // the marker point up.
        place = {seen.x, isAbove ? screen.y : 0};
        side = isAbove ? -1 : 1;
    }
    const bool isInView = !isBehind && seen.x >= 0 && seen.y >= 0 && seen.x < screen.x && seen.y < screen.y;
    PointerUI->Object().Get<Image>().SetSprite(isInView ? PointerIcon : OutOfScreenIcon);

    const Vec2 margin(PointerUI->Width() / 2);
    // For a marker 100 wide on a 1920 by 1080 screen, a point at (2500, 500) is held at (1870,
    // 500); the remainder (630, 0) gives an angle of 0.
    place = glm::clamp(place, margin, screen - margin);
    const Vec2 way = side * (seen - place);
    PointerUI->Object().SetLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(way.y, way.x))}));
    PointerUI->SetSize(_startPointerSize * InterfaceScale / 100.0f);
    PointerUI->SetAnchoredPosition(place);
}

} // namespace cafe
