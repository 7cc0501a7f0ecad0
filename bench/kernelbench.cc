//------------------------------------------------------------------------------
//  bench/kernelbench.cc
//
//  Engine objects: creation by class name, lookup by path in a tree of
//  10000 objects and loading a 10000-object file, each against the direct
//  construction of the same number of objects.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "kernel/nroot.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const int NumObjects = 10000;
const int FanOut = 100;

/// the kernel every benchmark shares, with a tree of 100 groups of 100 objects
struct KernelSetup
{
    KernelSetup()
    {
        kernel = new nKernelServer;
        char pattern[] = "/tmp/kernelbenchXXXXXX";
        dir = mkdtemp(pattern);
        kernel->New("nbinscriptserver", "/sys/servers/script");
        nRoot* tree = kernel->New("nroot", "/tree");
        char path[64];
        for (int i = 0; i < NumObjects; i++)
        {
            snprintf(path, sizeof(path), "/tree/g%d/o%d", i / FanOut, i);
            kernel->New("nroot", path);
            paths.push_back(path);
        }
        file = dir + "/tree.hx2";
        tree->SaveAs(file.c_str());
    }

    nKernelServer* kernel;
    std::string dir;
    std::string file;
    std::vector<std::string> paths;
};

KernelSetup&
Setup()
{
    static KernelSetup setup;
    return setup;
}

void
BM_DirectNew(benchmark::State& state)
{
    Setup();
    for (auto _ : state)
    {
        nRoot* obj = new nRoot;
        benchmark::DoNotOptimize(obj);
        obj->Release();
    }
    state.SetItemsProcessed(state.iterations());
}

void
BM_CreateObjectByClassName(benchmark::State& state)
{
    nKernelServer* kernel = Setup().kernel;
    for (auto _ : state)
    {
        nRoot* obj = kernel->CreateObject("nroot");
        benchmark::DoNotOptimize(obj);
        obj->Release();
    }
    state.SetItemsProcessed(state.iterations());
}

void
BM_LookupByPath(benchmark::State& state)
{
    KernelSetup& setup = Setup();
    size_t index = 0;
    for (auto _ : state)
    {
        nRoot* obj = setup.kernel->Lookup(setup.paths[index].c_str());
        benchmark::DoNotOptimize(obj);
        index = (index + 7919) % setup.paths.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void
BM_DirectNewTree(benchmark::State& state)
{
    Setup();
    for (auto _ : state)
    {
        nRoot* top = new nRoot;
        for (int g = 0; g < NumObjects / FanOut; g++)
        {
            nRoot* group = new nRoot;
            top->AddTail(group);
            for (int i = 0; i < FanOut; i++)
            {
                group->AddTail(new nRoot);
            }
        }
        top->Release();
    }
    state.SetItemsProcessed(state.iterations() * NumObjects);
}

void
BM_LoadFile(benchmark::State& state)
{
    KernelSetup& setup = Setup();
    for (auto _ : state)
    {
        nRoot* loaded = setup.kernel->LoadNamed(setup.file.c_str(), "loaded");
        benchmark::DoNotOptimize(loaded);
        state.PauseTiming();
        loaded->Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * NumObjects);
}
} // namespace

BENCHMARK(BM_DirectNew);
BENCHMARK(BM_CreateObjectByClassName);
BENCHMARK(BM_LookupByPath);
BENCHMARK(BM_DirectNewTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
