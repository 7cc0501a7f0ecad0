//------------------------------------------------------------------------------
//  bench/animbench.cc
//
//  Key sampling: the key array's linear scan against a binary search
//  (std::upper_bound) over the same keys, at 4, 64 and 1024 keys, with
//  sample times spread over the whole key range.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "scene/nanimator.h"
#include "util/nanimkeyarray.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>

namespace
{
/// keys one second apart with changing values
nAnimKeyArray<vector3>
MakeKeys(int num)
{
    nAnimKeyArray<vector3> keys(num, 4);
    for (int i = 0; i < num; i++)
    {
        keys.Append(nAnimKey<vector3>((float)i, vector3((float)i, (float)(i * 2), (float)(num - i))));
    }
    return keys;
}

/// the same sampling rule (clamped) with the key found by a binary search
bool
SampleUpperBound(const nAnimKeyArray<vector3>& keys, float t, nAnimKey<vector3>& result)
{
    const float tN = keys.Back().GetTime();
    t = (t < keys.Front().GetTime()) ? keys.Front().GetTime() : ((t >= tN) ? tN - 0.001f : t);
    const nAnimKey<vector3>* it = std::upper_bound(keys.Begin(), keys.End(), t,
                                                   [](float v, const nAnimKey<vector3>& k) { return v < k.GetTime(); });
    const nAnimKey<vector3>& k1 = *it;
    const nAnimKey<vector3>& k0 = *(it - 1);
    const float l = (t - k0.GetTime()) / (k1.GetTime() - k0.GetTime());
    vector3 d = k1.GetValue() - k0.GetValue();
    d *= l;
    d += k0.GetValue();
    result.SetTime(t);
    result.SetValue(d);
    return true;
}

/// sample times walking through the key range in steps that do not repeat soon
float
NextTime(float t, float range)
{
    t += range * 0.137f;
    return (t >= range) ? t - range : t;
}

void
BM_SampleLinearScan(benchmark::State& state)
{
    const nAnimKeyArray<vector3> keys = MakeKeys((int)state.range(0));
    const float range = keys.Back().GetTime();
    nAnimKey<vector3> key;
    float t = 0.0f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(keys.Sample(t, nAnimator::Clamp, key));
        benchmark::DoNotOptimize(key);
        t = NextTime(t, range);
    }
}

void
BM_SampleUpperBound(benchmark::State& state)
{
    const nAnimKeyArray<vector3> keys = MakeKeys((int)state.range(0));
    const float range = keys.Back().GetTime();
    nAnimKey<vector3> key;
    float t = 0.0f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(SampleUpperBound(keys, t, key));
        benchmark::DoNotOptimize(key);
        t = NextTime(t, range);
    }
}
} // namespace

BENCHMARK(BM_SampleLinearScan)->Arg(4)->Arg(64)->Arg(1024);
BENCHMARK(BM_SampleUpperBound)->Arg(4)->Arg(64)->Arg(1024);

BENCHMARK_MAIN();
