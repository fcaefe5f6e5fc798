#pragma once

#include "Engine/Scene/SceneObject.h"

namespace cafe
{

/// Draws a line round the meshes of its object and of everything below, while it is enabled.
class Outline final : public Component
{
public:
    void Describe(Fields& fields) override;
    /// Covers the meshes that were added since it was enabled.
    void Refresh();

    cafe::Color Color{0.35f, 0.2f, 0.12f};
    /// In metres of the world.
    float Width = 0.03f;

private:
    void OnEnable() override { Refresh(); }
};

} // namespace cafe
