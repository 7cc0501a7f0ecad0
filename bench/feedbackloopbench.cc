//------------------------------------------------------------------------------
//  bench/feedbackloopbench.cc
//
//  A vector feedback loop catching up after a 0.5 s stall (5,000 steps of
//  0.0001 s) against the closed form goal + (state - goal) * (1 + step * gain)^n.
//------------------------------------------------------------------------------
#include "util/vectorfeedbackloop.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace
{
const float StepSize = 0.0001f;
const float Gain = -7.0f;
const double Stall = 0.5;

void
BM_FeedbackLoopUpdateAfterStall(benchmark::State& state)
{
    VectorFeedbackLoop loop;
    double now = 0.0;
    for (auto _ : state)
    {
        // Restarting at the current time gives each Update exactly one stall to cover, from the
        // same zero state.
        loop.Reset(now, StepSize, Gain, vector3(0.0f, 0.0f, 0.0f));
        loop.SetGoal(vector3(1.0f, 2.0f, 3.0f));
        now += Stall;
        loop.Update(now);
        benchmark::DoNotOptimize(loop.GetState());
    }
}
BENCHMARK(BM_FeedbackLoopUpdateAfterStall);

void
BM_FeedbackLoopClosedForm(benchmark::State& state)
{
    const vector3 goal(1.0f, 2.0f, 3.0f);
    vector3 value(0.0f, 0.0f, 0.0f);
    const int steps = (int)(Stall / StepSize);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(steps);
        const float factor = std::pow(1.0f + StepSize * Gain, (float)steps);
        // The value carries over between iterations: x goes from 0 to about 0.97, then 0.999.
        value = goal + (value - goal) * factor;
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FeedbackLoopClosedForm);
} // namespace

BENCHMARK_MAIN();
