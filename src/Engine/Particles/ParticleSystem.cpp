#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace cafe
{
namespace
{

constexpr std::uint64_t Seed = 1;
/// A particle pops up to its size over this share of its life.
constexpr float PopShare = 0.12f;
/// Emitters further than this outside the picture emit nothing.
constexpr float Reach = 5;
/// Turning by this from one particle to the next spreads any number of them evenly round the emitter.
constexpr float GoldenAngle = 137.5f;
constexpr float LeastDrag = 0.01f;

/// All is settled at birth and the rest is a function of age, so a picture is the same however seldom one is drawn.
struct Particle
{
    Vec3 PositionAt(float age) const
    {
        const float slowed = (1 - std::exp(-drag * age)) / drag;
        return origin + velocity * slowed - Axis::Up * (gravity * (age - slowed) / drag);
    }

    Ref<Scene> scene;
    /// The subject of the preview that shows it; null for the screen.
    const SceneObject* subject;
    const Texture* picture;
    double birth;
    float life;
    Vec3 origin, velocity;
    float gravity, drag;
    float size, growth;
    float angle, spin;
    Color color;
    float fadeFrom;
};

} // namespace

/// Holds every particle in flight. It works only when a picture is drawn.
class ParticleWorld final : public Owner
{
public:
    ParticleWorld()
    {
        Graphics::Get().OnCollect.Subscribe(*this, [this](DrawList* list) { Collect(*list); });
    }

    LiveList<ParticleSystem> Emitters;

private:
    void Collect(DrawList& list)
    {
        const double now = Time::Now();
        const Viewpoint& view = list.GetView();
        std::erase_if(_particles, [now](const Particle& particle) {
            return now - particle.birth >= particle.life || !particle.scene;
        });
        Emitters.ForEach([&](ParticleSystem& emitter) {
            if (emitter._playing && view.Sees(emitter.Object(), Reach))
                CatchUp(emitter, view, now);
        });
        for (const Particle& particle : _particles)
        {
            if (particle.subject == view.subject)
                Draw(particle, static_cast<float>(now - particle.birth), list);
        }
    }

    /// Emits what has fallen due since the emitter was last in a picture, and would still be alive.
    void CatchUp(ParticleSystem& emitter, const Viewpoint& view, double now)
    {
        const double played = now - emitter._startTime;
        const auto dueBy = [&emitter](double seconds) {
            const double emitting = emitter.Loop ? seconds : std::min<double>(seconds, emitter.Duration);
            return seconds < 0 ? 0 : emitter.Burst + static_cast<std::int64_t>(emitting * emitter.Rate);
        };
        const std::int64_t due = dueBy(played);
        for (std::int64_t i = std::max(emitter._emitted, dueBy(played - emitter.Life.y)); i < due; ++i)
        {
            const double delay = i < emitter.Burst ? 0 : static_cast<double>(i - emitter.Burst + 1) / emitter.Rate;
            const Particle particle = Emit(emitter, view, std::min(emitter._startTime + delay, now));
            if (now - particle.birth < particle.life)
                _particles.push_back(particle);
        }
        emitter._emitted = due;
        emitter._playing = emitter.IsPlaying();
    }

    Particle Emit(const ParticleSystem& emitter, const Viewpoint& view, double birth)
    {
        const SceneObject& object = emitter.Object();
        const float scale = EffectScale(object);
        _heading = std::fmod(_heading + GoldenAngle, 360.0f);
        const Vec3 direction = object.Rotation() * FromEuler({Within(emitter.Lean), _heading, 0}) * Axis::Up;
        return {.scene = object.GetScene(),
                .subject = view.subject,
                .picture = emitter.Picture.Get(),
                .birth = birth,
                .life = Within(emitter.Life),
                .origin = object.Position() + direction * emitter.Radius * scale,
                .velocity = direction * Within(emitter.Speed) * scale,
                .gravity = emitter.Gravity * scale,
                .drag = std::max(emitter.Drag, LeastDrag),
                .size = Within(emitter.Size) * scale,
                .growth = emitter.Growth,
                .angle = emitter.Spin == Vec2() ? 0 : Within({0, 360}),
                .spin = Within(emitter.Spin),
                .color = emitter.Colors[_random.Int(0, static_cast<int>(emitter.Colors.size()))],
                .fadeFrom = emitter.FadeFrom};
    }

    /// The parts of a composite effect are sized along with it.
    static float EffectScale(const SceneObject& object)
    {
        const SceneObject* parent = object.Parent();
        return object.LocalScale().x * (parent && parent->Find<ParticleSystem>() ? EffectScale(*parent) : 1);
    }

    static void Draw(const Particle& particle, float age, DrawList& list)
    {
        const float progress = age / particle.life;
        const float size =
            particle.size * Lerp(1.0f, particle.growth, progress) * std::sqrt(Clamp01(progress / PopShare));
        const float alpha = progress <= particle.fadeFrom ? 1 : (1 - progress) / (1 - particle.fadeFrom);
        const Vec3 position = particle.PositionAt(age);
        const Quat roll = glm::angleAxis(glm::radians(particle.angle + particle.spin * age), Axis::Forward);
        // Drawn nearer by its own radius, so that the floor does not cut a straight edge into it.
        const Vec3 lifted = position + Normalized(list.GetView().position - position) * (size / 2);
        list.Sprites.Begin(SpriteSpace::World, 0, position);
        list.Sprites.SetTransform(ComposeMatrix(lifted, list.GetView().rotation * roll, Vec3(size)));
        list.Sprites.AddRect({.texture = particle.picture, .color = particle.color.WithAlpha(particle.color.a * alpha)},
                             {Vec2(-0.5f), Vec2(0.5f)});
    }

    float Within(Vec2 range) { return _random.Float(range.x, range.y); }

    std::vector<Particle> _particles;
    RandomSource _random{Seed};
    float _heading = 0;
};

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Describe(Fields& fields)
{
    DESCRIBE(fields, Duration, Loop, PlayOnEnable, Burst, Rate, Picture, Colors, Life, Size, Speed, Spin, Growth,
             FadeFrom, Lean, Radius, Gravity, Drag);
}

void ParticleSystem::OnLoaded()
{
    if (Colors.empty())
        throw DataError("particles need a colour");
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>())
        system->Start();
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>())
        system->_playing = false;
}

bool ParticleSystem::IsPlaying() const
{
    return _playing && (Loop || Time::Now() - _startTime < Duration);
}

void ParticleSystem::OnEnable()
{
    Engine::System<ParticleWorld>().Emitters.Add(WhileEnabled(), *this);
    if (PlayOnEnable)
        Start();
}

void ParticleSystem::OnDisable()
{
    _playing = false;
}

void ParticleSystem::Start()
{
    if (_playing && Loop)
        return;
    _playing = true;
    _startTime = Time::Now();
    _emitted = 0;
}

} // namespace cafe
