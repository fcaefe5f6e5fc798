#pragma once

#include "Engine/Core/LogBook.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Owner.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Reactive/Property.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace cafe
{

struct EngineSettings
{
    std::filesystem::path dataFolder;
    /// Searched in order for every asset.
    std::vector<std::filesystem::path> assetFolders;
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{540, 960};
    bool verbose = false;
};

/// The running application: the frame loop, the clocks and everything that exists once per run. A process has at most
/// one at a time, and nothing of a run outlasts it, so a test can restart the game by making another.
class Engine final : public Owner
{
public:
    /// Throws, with a message for the player, when the data folder cannot be written.
    explicit Engine(EngineSettings settings);
    ~Engine() override;

    static bool Exists() { return _current != nullptr; }
    static Engine& Current();

    /// Runs one frame that stands for so many seconds of real time.
    void Step(float realSeconds);
    const Event<>& On(Phase phase) const { return _phases[static_cast<int>(phase)]; }

    /// The run's one `T` (the scenes, the physics world, the preference store), made on first use. Systems are
    /// destroyed after all scenes, the youngest first.
    template <std::derived_from<Owner> T> static T& System()
    {
        if (!_slot<T>)
            Provide<T>(std::make_unique<T>());
        return *_slot<T>;
    }

    /// Hands the engine an output or a device service, to be found under the interface `T`.
    template <class T, std::derived_from<T> Made> static Made& Provide(std::unique_ptr<Made> made)
    {
        Made& result = *made;
        Current()._systems.push_back({std::shared_ptr<Made>(std::move(made)), [] { _slot<T> = nullptr; }});
        _slot<T> = &result;
        return result;
    }

    /// What was provided or made as `T`, if anything.
    template <class T> static T* Find() { return _slot<T>; }

    const EngineSettings& Settings() const { return _settings; }
    LogBook& GetLog() { return _log; }
    RandomSource& GetRandom() { return _random; }
    RandomSource& GetLooksRandom() { return _looks; }

    /// The host's signals. Losing the focus also pauses, as on a phone.
    void SetFocused(bool focused);
    void Quit();
    bool IsPlaying() const { return _playing; }

    Event<bool> OnFocus;
    Event<bool> OnPause;
    Event<> OnQuit;

    /// In pixels.
    Property<glm::ivec2> ScreenSize;
    int TargetFrameRate = 30;

private:
    friend float Time::Delta(Clock);
    friend double Time::Now(Clock);
    friend std::uint64_t Time::Frame();
    friend float Time::Scale();
    friend void Time::SetScale(float);

    struct ClockState
    {
        double now = 0;
        float delta = 0;
    };

    struct SystemEntry
    {
        std::shared_ptr<void> system;
        void (*forget)();
    };

    void Run(Phase phase) { _phases[static_cast<int>(phase)].Raise(); }
    void RunFixedSteps();

    static inline Engine* _current = nullptr;
    template <class T> static inline T* _slot = nullptr;

    EngineSettings _settings;
    LogBook _log;
    RandomSource _random;
    RandomSource _looks;
    std::array<Event<>, static_cast<int>(Phase::Count)> _phases;
    std::vector<SystemEntry> _systems;
    std::array<ClockState, 2> _clocks;
    double _fixedDebt = 0;
    float _timeScale = 1;
    std::uint64_t _frame = 0;
    bool _focused = true;
    bool _playing = true;
};

/// The "assets" folder of the running program, found by walking up from it. Throws when there is none.
std::filesystem::path FindAssetFolder();

} // namespace cafe
