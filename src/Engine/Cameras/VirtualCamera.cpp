/*
 * Drives the main camera from the virtual cameras that are enabled. Cameras and followers add
 * themselves to one director, which runs in the camera phase. It moves the followers, picks the
 * leader and writes the leader's shot to the main camera. When the lead changes, it glides from
 * the shot it showed last.
 */
#include "Engine/Cameras/VirtualCamera.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/LiveList.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Reactive/Timers.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"

namespace cafe
{
namespace
{

/// After this many time constants only 5% of a lag is left.
constexpr float SettlingTime = 3;

// Held by value, so a glide can start from the view of a camera that is gone.
struct Shot
{
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
};

Shot Between(const Shot& from, const Shot& to, float t)
{
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace

/// Moves the following cameras, chooses the live one and gives its shot to the main camera.
class CameraDirector final : public Owner
{
public:
    CameraDirector()
    {
        EveryFrame(Phase::Cameras).Subscribe(*this, [this] { Direct(); });
    }

    LiveList<VirtualCamera> Cameras;
    LiveList<ThirdPersonFollow> Followers;

private:
    void Direct()
    {
        // Followers move first, or the shot read below would lag a frame behind the target.
        Followers.ForEach([](ThirdPersonFollow& follower) { follower.Move(); });
        VirtualCamera* leader = nullptr;
        Cameras.ForEach([&leader](VirtualCamera& camera) {
            // A tie goes to the later entry: of priorities 10, 20 and 20, the third leads.
            if (!leader || camera.Priority >= leader->Priority)
                leader = &camera;
        });
        Camera* main = Camera::Main();
        if (!leader || !main)
        {
            // The next leader then counts as a change, even if it is the same camera.
            _live = nullptr;
            return;
        }

        if (_live.Get() != leader)
        {
            // A level's first shot is a cut: there is nothing to glide from.
            _blendLeft = _main.Get() == main ? leader->BlendSeconds : 0;
            // `_shown` may itself be halfway through a glide, so an interrupted one carries on
            // without a jump.
            _from = _shown;
            _live = leader;
        }
        _main = main;
        _blendLeft = std::max(_blendLeft - Time::Delta(), 0.0f);
        _shown = {leader->Object().Position(), leader->Object().Rotation(), leader->FieldOfView};
        // With 0.3 of 1.2 seconds left, the progress before easing is 1 - 0.25 = 0.75. A camera
        // that takes the lead with `BlendSeconds` at 0 skips this, and so the division.
        if (_blendLeft > 0)
            _shown = Between(_from, _shown, Eased(Ease::InOutSine, 1 - _blendLeft / leader->BlendSeconds));

        main->Object().SetPosition(_shown.position);
        main->Object().SetRotation(_shown.rotation);
        main->FieldOfView = _shown.fieldOfView;
    }

    Ref<Camera> _main;
    Ref<VirtualCamera> _live;
    Shot _from, _shown;
    float _blendLeft = 0;
};

REGISTER_TYPE(VirtualCamera);
REGISTER_TYPE(ThirdPersonFollow);

void VirtualCamera::Describe(Fields& fields)
{
    DESCRIBE(fields, Priority, Follow, FieldOfView, BlendSeconds);
}

void VirtualCamera::OnEnable()
{
    Engine::System<CameraDirector>().Cameras.Add(WhileEnabled(), *this);
}

void ThirdPersonFollow::Describe(Fields& fields)
{
    DESCRIBE(fields, VerticalArmLength, CameraDistance, Damping);
}

void ThirdPersonFollow::OnEnable()
{
    _camera = Object().Get<VirtualCamera>();
    // Makes the first move after enabling a jump, not a glide from an outdated anchor.
    _target = nullptr;
    Engine::System<CameraDirector>().Followers.Add(WhileEnabled(), *this);
}

void ThirdPersonFollow::Move()
{
    const Ref<SceneObject>& target = _camera->Follow;
    if (!target)
        return;
    const bool jumps = target != _target || Damping <= 0;
    _target = target;
    // Two frames of 0.05 seconds keep the same share of the lag as one of 0.1, so the pace does
    // not depend on the frame rate. With a damping of 0.25, 0.1 seconds keep exp(-1.2), about 30%.
    _anchor = Lerp(target->Position(), _anchor, jumps ? 0 : std::exp(-SettlingTime * Time::Delta() / Damping));
    // Backing away along its own view direction keeps the point above the anchor in the middle of
    // the picture.
    Object().SetPosition(_anchor + Axis::Up * VerticalArmLength - Object().Forward() * CameraDistance);
}

} // namespace cafe
