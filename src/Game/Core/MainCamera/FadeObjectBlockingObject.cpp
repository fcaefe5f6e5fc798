#include "Game/Core/MainCamera/FadeObjectBlockingObject.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderable.h"
#include "Engine/Physics/Physics.h"

namespace cafe
{
namespace
{

/// What is as near to the hero as this does not count as being in the way.
constexpr float Allowance = 0.5f;
constexpr float FadeTime = 0.5f;

} // namespace

REGISTER_TYPE(FadeObjectBlockingObject);
REGISTER_TYPE(FadingObject);

void FadeObjectBlockingObject::Describe(Fields& fields)
{
    DESCRIBE(fields, LayerMask, Player, ChecksPerSecond, RenderSphere, Range);
}

void FadeObjectBlockingObject::OnStart()
{
    Every(1 / ChecksPerSecond).Subscribe(*this, [this] { Check(); });
}

void FadeObjectBlockingObject::Check() const
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 eye = camera->Object().Position();
    const Vec3 sight = Player->Position() - eye;
    const bool hidden = Physics::Raycast(eye, Normalized(sight), glm::length(sight) - Allowance, LayerMask).has_value();
    // Any other scale means that it is still opening or closing.
    if (RenderSphere->LocalScale().x == (hidden ? 0 : Range))
        Tweens::Scale(*RenderSphere, hidden ? Range : 0, FadeTime);
}

void FadingObject::Describe(Fields& fields)
{
    DESCRIBE(fields, Renderers, Position, ObjectWithMaterialsInChildren);
}

std::size_t FadingObject::Hash() const
{
    const std::hash<float> hash;
    return hash(Position.x) ^ (hash(Position.y) << 2) ^ (hash(Position.z) >> 2);
}

} // namespace cafe
