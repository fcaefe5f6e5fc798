#include "Bench/Bench.h"

#include "Engine/Engine.h"

namespace cafe
{
namespace
{

/// A frame with 1,000 each of running tweens, waiting timers and every-frame subscriptions.
void BusyCore(benchmark::State& state)
{
    constexpr int Count = 1000;
    constexpr float Endless = 1e6f;
    const TempFolder folder;
    Engine engine(BenchSettings(folder));
    long calls = 0;
    for (int i = 0; i < Count; ++i)
    {
        SceneObject& object = SceneObject::Create("Mover");
        Tweens::LocalMove(object, Vec3(Endless), Endless);
        Delay(Endless).Subscribe(object, [&calls] { ++calls; });
        EveryFrame().Subscribe(object, [&calls] { ++calls; });
    }
    MeasureFrames(state);
}
BENCHMARK(BusyCore)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace cafe
