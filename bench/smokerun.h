#pragma once
//------------------------------------------------------------------------------
//  bench/smokerun.h
//
//  Whether this run is the test run's brief one (TARNHOLD_BENCH_SMOKE set),
//  which only shows that every benchmark still runs: there, a benchmark with
//  a fixed iteration count runs a few iterations. Normal runs are unchanged.
//------------------------------------------------------------------------------
#include <algorithm>
#include <cstdlib>

namespace SmokeRun
{
/// true in the test run's brief run
inline bool
IsSmokeRun()
{
    return nullptr != std::getenv("TARNHOLD_BENCH_SMOKE");
}

/// the iterations of a benchmark with a fixed count: a few in the brief run
inline int
Iterations(int iterations)
{
    return IsSmokeRun() ? std::min(iterations, 4) : iterations;
}
} // namespace SmokeRun
