#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Renderable;

/// Opens a see-through sphere around the hero while scenery stands between the hero and the camera.
class FadeObjectBlockingObject final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// The layers whose colliders hide the hero.
    cafe::LayerMask LayerMask;
    Ref<SceneObject> Player;
    float ChecksPerSecond = 10;
    Ref<SceneObject> RenderSphere;
    /// The sphere's scale while it is open.
    float Range = 2.5f;

private:
    void OnStart() override;
    void Check() const;
};

/// Scene data about something that may hide the hero. Two of them in one place count as the same.
class FadingObject final : public Component
{
public:
    void Describe(Fields& fields) override;

    bool operator==(const FadingObject& other) const { return Position == other.Position; }
    std::size_t Hash() const;

    std::vector<Ref<Renderable>> Renderers;
    Vec3 Position;
    Ref<SceneObject> ObjectWithMaterialsInChildren;
};

} // namespace cafe
