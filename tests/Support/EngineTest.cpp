/*
 * Builds a fresh engine over a temporary folder and steps it by fixed frames, so that a test's
 * time does not depend on the real clock. `Restart` replaces the engine but keeps the folder,
 * which is how saves outlive a run. Log lines are sorted into faults and the rest as they arrive.
 */
#include "Support/EngineTest.h"

#include "Engine/Storage/Files.h"

namespace cafe
{

EngineTest::EngineTest()
{
    Restart();
}

EngineTest::~EngineTest()
{
    GetLifetime().End();
    // The engine goes before the check, so that faults logged while it shuts down are counted too.
    _engine.reset();
    EXPECT_THAT(_faults, testing::IsEmpty());
}

void EngineTest::Restart(std::uint64_t seed)
{
    const auto assets = FindAssetFolder();
    _engine.emplace(EngineSettings{.dataFolder = _folder / "data",
                                   .assetFolders = {_folder / "assets", assets.parent_path() / "tests/assets", assets},
                                   .seed = seed});
    _engine->GetLog().OnLine.Subscribe(_listening, [this](LogLevel level, std::string_view text) {
        (level == LogLevel::Fault ? _faults : _lines).emplace_back(text);
    });
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        _engine->Step(FrameTime);
}

void EngineTest::RunFor(float seconds)
{
    RunFrames(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // Checks before every frame and once after the last: one second means 60 frames and up to 61
    // checks.
    for (long frames = std::lround(seconds / FrameTime); !condition(); --frames)
    {
        if (frames == 0)
            return false;
        RunFrames(1);
    }
    return true;
}

void EngineTest::WriteAsset(std::string_view file, std::string_view content)
{
    Files::Replace(_folder / "assets" / file, content);
}

Scene& EngineTest::LoadObjects(std::string_view objects)
{
    const std::string key = fmt::format("test{}", ++_scenes);
    WriteAsset(fmt::format("scenes/{}.json", key), fmt::format(R"({{"isLevel": true, "objects": {}}})", objects));
    return Scenes::LoadNow(key);
}

} // namespace cafe
