/*
 * Counts heap requests by replacing the global allocation operators, and times engine frames
 * against that count.
 */
#include "Bench/Bench.h"

#include <cstdlib>
#include <new>

namespace
{

// Each thread has its own count, so work on other threads does not show here.
thread_local std::size_t allocations = 0;

} // namespace

// The sanitizer brings an allocator of its own, and nothing is measured under it.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}
#endif

namespace cafe
{

std::size_t AllocationCount()
{
    return allocations;
}

void MeasureFrames(benchmark::State& state)
{
    constexpr int WarmUpFrames = 60;
    // These frames run before the count is read and stay out of the result.
    for (int i = 0; i < WarmUpFrames; ++i)
        Engine::Current().Step(BenchFrameTime);

    const std::size_t before = AllocationCount();
    for ([[maybe_unused]] auto frame : state)
        Engine::Current().Step(BenchFrameTime);
    const auto made = static_cast<double>(AllocationCount() - before);
    // The total is divided by the iterations: 300 allocations in 100 frames show as 3.
    state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

} // namespace cafe
