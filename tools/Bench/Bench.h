#pragma once

#include "Engine/Core/Engine.h"
#include "Support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace cafe
{

inline constexpr float BenchFrameTime = 1.0f / 60;

/// How many times the heap has been asked for memory since the program started.
std::size_t AllocationCount();

inline EngineSettings BenchSettings(const TempFolder& data)
{
    return {.dataFolder = data.Path(), .assetFolders = {FindAssetFolder()}};
}

/// Times frames of the running engine, and counts their allocations.
void MeasureFrames(benchmark::State& state);

} // namespace cafe
