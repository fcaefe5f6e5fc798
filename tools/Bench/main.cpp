/*
 * Runs the game's budget measurements and then the registered benchmarks, with flags to pick one
 * of the two.
 */
#include "Bench/Budgets.h"
#include "Host/Launch.h"

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    // Comes before CLI11 because it takes its own `--benchmark_` flags out of `argv`, which CLI11
    // would refuse as unknown.
    benchmark::Initialize(&argc, argv);
    CLI::App app("Measures the cafe game against its budgets, and then the engine's own benchmarks.", "cafe-bench");
    bool json = false;
    bool engineOnly = false;
    app.add_flag("--json", json, "Print only the game's figures, as one object");
    app.add_flag("--engine", engineOnly, "Run only the engine's benchmarks");
    CLI11_PARSE(app, argc, argv);

    // The drawing budget is the software rasteriser's, whatever card the machine has.
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    return cafe::ExitCodeOf([&] {
        if (json)
        {
            // Returns before the benchmarks run, so that their report does not mix with the JSON.
            std::cout << cafe::MeasureBudgets().Dump() << '\n';
            return;
        }
        if (!engineOnly)
            cafe::PrintBudgets(cafe::MeasureBudgets());
        benchmark::RunSpecifiedBenchmarks();
    });
}
