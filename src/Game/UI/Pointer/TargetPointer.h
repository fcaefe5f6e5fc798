#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Camera;
class Texture;
class UiRect;

/// A marker that stays on one fixed target, or at the screen's edge towards it. Its canvas's units are pixels.
class TargetPointer final : public Component
{
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> Target;
    /// Carries an image, and is anchored at the lower left corner.
    Ref<UiRect> PointerUI;
    Ref<Texture> PointerIcon;
    Ref<Texture> OutOfScreenIcon;
    /// In percent of the marker's first size.
    float InterfaceScale = 100;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Point();

    Vec2 _startPointerSize;
    Ref<Camera> _mainCamera;
};

} // namespace cafe
