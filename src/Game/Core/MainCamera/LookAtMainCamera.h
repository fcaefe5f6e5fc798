#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Turns a flat thing in the world the way the camera looks.
class LookAtMainCamera final : public Component
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _offsetDirection, _up); }

private:
    void OnEnable() override;
    void Turn() const;

    Vec3 _offsetDirection = Axis::Forward;
    Vec3 _up = Axis::Up;
};

} // namespace cafe
