#pragma once

#include "Engine/Engine.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace cafe
{

/// A headless engine on a 60 Hz clock, with a data folder of its own. It finds the files that a test writes, then those
/// in tests/assets, then the game's. A fault that the test does not take with `TakeFaults` fails it.
class EngineTest : public testing::Test, public Owner
{
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and starts another on the same data folder.
    void Restart(std::uint64_t seed = 1);

    void RunFrames(int count);
    void RunFor(float seconds);
    /// False when the condition does not come true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    /// Runs frames until the task has finished, and answers its result or throws its exception.
    template <class T> T Await(Task<T> task)
    {
        EXPECT_TRUE(RunUntil([&task] { return task.IsFinished() || task.IsCancelled(); }));
        return task.Result();
    }

    void WriteAsset(std::string_view file, std::string_view content);
    /// Loads a scene made of a JSON list of objects.
    Scene& LoadObjects(std::string_view objects);

    /// The log lines so far, faults aside.
    const std::vector<std::string>& Lines() const { return _lines; }
    void ForgetLines() { std::vector<std::string>().swap(_lines); }
    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }

private:
    TempFolder _folder;
    std::vector<std::string> _lines;
    std::vector<std::string> _faults;
    int _scenes = 0;
    Lifetime _listening;
    std::optional<Engine> _engine;
};

/// Matches a callable that throws an exception whose message holds `text`.
inline auto FailsWith(const std::string& text)
{
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

} // namespace cafe
