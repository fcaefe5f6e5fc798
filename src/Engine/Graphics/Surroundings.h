#pragma once

#include "Engine/Scene/SceneObject.h"

namespace cafe
{

/// The light of a scene. A face turned to the sun gets `Sun` on top of the ambient light, which goes from `Ground`
/// for faces turned down to `Sky` for faces turned up. The defaults are a warm late morning.
struct Lighting
{
    void Describe(Fields& fields);

    /// The way the rays travel.
    Vec3 Direction{-0.35f, -1, 0.65f};
    Color Sun{0.85f, 0.80f, 0.67f};
    Color Sky{0.73f, 0.75f, 0.84f};
    Color Ground{0.88f, 0.80f, 0.74f};
};

/// Gives a scene another light than the default. Its fields are those of `Lighting`; the youngest one counts.
class Sunlight final : public Component
{
public:
    void Describe(Fields& fields) override { Light.Describe(fields); }

    Lighting Light;

private:
    void OnEnable() override;
};

/// Opens a round window in the scenery between the camera and its object. The object's scale is the window's
/// diameter, so a scale of 0 closes it.
class SeeThroughSphere final : public Component
{
    void OnEnable() override;
};

} // namespace cafe
