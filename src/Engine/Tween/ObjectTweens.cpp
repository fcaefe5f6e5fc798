/*
 * Makes tweens that move, turn or scale a scene object through a getter and a setter given as
 * template arguments. Plain ones pass both to `To`; jumps use their own state, which adds an arc
 * to the straight way. World and local variants differ just in the accessors they name.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace cafe::Tweens
{
namespace
{

template <auto Get, auto Set, class T> Tween Member(SceneObject& object, T to, float seconds)
{
    return To(
        object, [&object] { return (object.*Get)(); }, [&object](T value) { (object.*Set)(value); }, to, seconds);
}

template <auto Get, auto Set> class JumpTween final : public detail::TweenState
{
public:
    JumpTween(SceneObject& object, Vec3 to, float power, float seconds)
        : TweenState(seconds), _object(object), _to(to), _power(power)
    {
        // Time has to pass evenly here, as `way` drives both the travel and the arc.
        ease = Ease::Linear;
    }

    // Read at the first `Seek`, not at construction, so a jump appended to a sequence starts from
    // where the steps before it left the object.
    void Begin() override { _from = (_object.*Get)(); }
    void Apply(float way) override
    {
        // The parabola peaks at `power` halfway: with a power of 2, a quarter of the way gives 2 *
        // 4 * 0.25 * 0.75 = 1.5.
        const Vec3 lift = Axis::Up * (_power * 4 * way * (1 - way));
        (_object.*Set)(way == 1 ? _to : Lerp(_from, _to, way) + lift);
    }

private:
    SceneObject& _object;
    Vec3 _from;
    Vec3 _to;
    float _power;
};

} // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds)
{
    return Member<&SceneObject::Position, &SceneObject::SetPosition>(object, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds)
{
    return Member<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, to, seconds);
}

Tween Jump(SceneObject& object, Vec3 to, float power, float seconds)
{
    return {object, new JumpTween<&SceneObject::Position, &SceneObject::SetPosition>(object, to, power, seconds)};
}

Tween LocalJump(SceneObject& object, Vec3 to, float power, float seconds)
{
    using LocalJumpTween = JumpTween<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
    return {object, new LocalJumpTween(object, to, power, seconds)};
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds)
{
    return Member<&SceneObject::Rotation, &SceneObject::SetRotation>(object, FromEuler(degrees), seconds);
}

Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds)
{
    return Member<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(object, FromEuler(degrees), seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds)
{
    return Member<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds)
{
    return Scale(object, Vec3(to), seconds);
}

} // namespace cafe::Tweens
