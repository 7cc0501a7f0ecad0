//------------------------------------------------------------------------------
//  bench/rttibench.cc
//
//  Reference counting of the foundation objects (atomic) against the
//  framework objects (plain), and making objects through the factories by
//  class name against a direct new.
//------------------------------------------------------------------------------
#include "core/factory.h"
#include "core/ptr.h"
#include "core/refcounted.h"
#include "foundation/factory.h"
#include "foundation/refcounted.h"

#include <benchmark/benchmark.h>

namespace RttiBench
{
// This class and FrameworkObject add no members of their own, so counting and creation are timed
// on the smallest possible objects of both object systems.
class CoreObject : public Core::RefCounted
{
    CoreDeclareClass(CoreObject);
};

class FrameworkObject : public Foundation::RefCounted
{
    FrameworkDeclareClass(FrameworkObject);
};
FrameworkRegisterClass(FrameworkObject);

// The code 'RBCO' and the qualified class name appear again as lookup keys in
// BM_CoreFactoryCreateByFourCC and BM_CoreFactoryCreateByName. A rename or a new code has to be
// made in both places.
CoreImplementClass(RttiBench::CoreObject, 'RBCO', Core::RefCounted);
FrameworkImplementClass(RttiBench::FrameworkObject, Foundation::RefCounted);
} // namespace RttiBench

namespace
{
// Each timed iteration makes this many copies, so the cost of the benchmark loop itself is spread
// over 64 of them.
const int BatchSize = 64;

/// Ptr copies and releases of one object
template<class TYPE> void
CopyAndRelease(benchmark::State& state)
{
    // This reference is held for the whole run, so releasing a copy never drops the count to zero
    // and no destruction is timed.
    Ptr<TYPE> obj = TYPE::Create();
    for (auto _ : state)
    {
        for (int i = 0; i < BatchSize; i++)
        {
            // Construction takes one reference and the end of the scope gives it back: one
            // increment and one decrement per pass.
            Ptr<TYPE> copy = obj;
            benchmark::DoNotOptimize(copy);
        }
    }
    // Items are single copies, so the reported rate is per copy and not per batch of 64.
    state.SetItemsProcessed(state.iterations() * BatchSize);
}

void
BM_AtomicRefCount(benchmark::State& state)
{
    CopyAndRelease<RttiBench::CoreObject>(state);
}

void
BM_PlainRefCount(benchmark::State& state)
{
    CopyAndRelease<RttiBench::FrameworkObject>(state);
}

void
BM_CoreFactoryCreateByName(benchmark::State& state)
{
    Core::Factory* factory = Core::Factory::Instance();
    // The string is built once outside the loop, which keeps its construction out of the measured
    // time.
    Util::String name("RttiBench::CoreObject");
    for (auto _ : state)
    {
        // The Ptr leaves scope at the end of each iteration and holds the only reference taken
        // here, so the time covers destroying the object as well as making it.
        Ptr<Core::RefCounted> obj = factory->Create(name);
        benchmark::DoNotOptimize(obj.GetRaw());
    }
}

void
BM_CoreFactoryCreateByFourCC(benchmark::State& state)
{
    Core::Factory* factory = Core::Factory::Instance();
    for (auto _ : state)
    {
        Ptr<Core::RefCounted> obj = factory->Create(Util::FourCC('RBCO'));
        benchmark::DoNotOptimize(obj.GetRaw());
    }
}

void
BM_CoreDirectNew(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The result goes into the same base class Ptr as in the factory benchmarks, so the
        // difference between them is the way the object is made.
        Ptr<Core::RefCounted> obj = RttiBench::CoreObject::Create();
        benchmark::DoNotOptimize(obj.GetRaw());
    }
}

void
BM_FrameworkFactoryCreateByName(benchmark::State& state)
{
    Foundation::Factory* factory = Foundation::Factory::Instance();
    // As in the core version, the name is prepared before timing starts. It has to match the class
    // name given to FrameworkImplementClass.
    nString name("RttiBench::FrameworkObject");
    for (auto _ : state)
    {
        Ptr<Foundation::RefCounted> obj = factory->Create(name);
        benchmark::DoNotOptimize(obj.GetRaw());
    }
}

void
BM_FrameworkDirectNew(benchmark::State& state)
{
    for (auto _ : state)
    {
        Ptr<Foundation::RefCounted> obj = RttiBench::FrameworkObject::Create();
        benchmark::DoNotOptimize(obj.GetRaw());
    }
}
} // namespace

BENCHMARK(BM_AtomicRefCount);
BENCHMARK(BM_PlainRefCount);
BENCHMARK(BM_CoreFactoryCreateByName);
BENCHMARK(BM_CoreFactoryCreateByFourCC);
BENCHMARK(BM_CoreDirectNew);
BENCHMARK(BM_FrameworkFactoryCreateByName);
BENCHMARK(BM_FrameworkDirectNew);

BENCHMARK_MAIN();
