//------------------------------------------------------------------------------
//  bench/kernelbench.cc
//
//  Engine objects: creation by class name, lookup by path in a tree of
//  10000 objects and loading a 10000-object file, each against the direct
//  construction of the same number of objects. Name lookups among 10 to
//  100,000 siblings (a child by name, a shared resource by name) against a
//  std::unordered_map of the same names and against walking the children
//  with strcmp: their cost must not grow with the number of siblings.
//------------------------------------------------------------------------------
#include "kernel/nkernelserver.h"
#include "kernel/nroot.h"
#include "resource/nresourceserver.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace
{
const int NumObjects = 10000;
// Must divide NumObjects evenly, or BM_DirectNewTree would build fewer objects than it reports.
const int FanOut = 100;

/// the kernel every benchmark shares, with a tree of 100 groups of 100 objects
struct KernelSetup
{
    KernelSetup()
    {
        kernel = new nKernelServer;
        // An array rather than a pointer to a literal, because mkdtemp writes the final name into
        // it.
        char pattern[] = "/tmp/kernelbenchXXXXXX";
        dir = mkdtemp(pattern);
        kernel->New("nbinscriptserver", "/sys/servers/script");
        nRoot* tree = kernel->New("nroot", "/tree");
        char path[64];
        for (int i = 0; i < NumObjects; i++)
        {
            // Object 250 gets the path "/tree/g2/o250". Only /tree is created explicitly; the
            // groups come into being through the paths of their objects.
            snprintf(path, sizeof(path), "/tree/g%d/o%d", i / FanOut, i);
            kernel->New("nroot", path);
            paths.push_back(path);
        }
        file = dir + "/tree.hx2";
        // Saved once, after the tree is complete, and then read by every iteration of BM_LoadFile.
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
    // Built by whichever benchmark calls first, before its timed loop, and kept for the rest of
    // the run.
    static KernelSetup setup;
    return setup;
}

void
BM_DirectNew(benchmark::State& state)
{
    // The result is dropped on purpose: the call only makes sure that a kernel exists before
    // objects are constructed.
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
        // 7919 shares no factor with 10000, so every path is visited once before any repeats. The
        // walk goes 0, 7919, 5838, 3757, which puts successive lookups in different groups.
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
        // Releasing the top also frees the groups and objects added below it. This teardown is
        // timed, whereas BM_LoadFile pauses the clock for its own.
        top->Release();
    }
    // Counts the 10000 leaves only, not the 100 groups and the top node, which are built as well.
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
        // Only loading is measured. The tree is still released in every iteration, so that trees
        // don't pile up under the name "loaded".
        state.PauseTiming();
        loaded->Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * NumObjects);
}
/// the names of n siblings
std::vector<std::string>
SiblingNames(int n)
{
    std::vector<std::string> names;
    for (int i = 0; i < n; i++)
    {
        names.push_back("sibling" + std::to_string(i));
    }
    return names;
}

/// a parent holding a child of each name, in the names' order
nRoot*
ParentOf(const std::vector<std::string>& names)
{
    nRoot* parent = new nRoot;
    for (const std::string& name : names)
    {
        nRoot* child = new nRoot;
        child->SetName(name.c_str());
        // The child belongs to the parent from here on, so callers release only the parent.
        parent->AddTail(child);
    }
    return parent;
}

void
BM_FindAmongSiblings(benchmark::State& state)
{
    Setup();
    std::vector<std::string> names = SiblingNames((int)state.range(0));
    nRoot* parent = ParentOf(names);
    size_t index = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(parent->Find(names[index].c_str()));
        // The sizes are powers of ten and share no factor with 7919, so all names take their turn.
        // With 10 names the step is 9 and the order is 0, 9, 8, 7. A multiple of 7919 would stay
        // on index 0 for good.
        index = (index + 7919) % names.size();
    }
    parent->Release();
}

void
BM_WalkAmongSiblings(benchmark::State& state)
{
    Setup();
    std::vector<std::string> names = SiblingNames((int)state.range(0));
    nRoot* parent = ParentOf(names);
    size_t index = 0;
    for (auto _ : state)
    {
        nRoot* found = parent->GetHead();
        // Compares names from the head on, so finding name k takes k + 1 comparisons. Over a full
        // round of 10 names that averages 5.5, and it grows in line with the number of siblings.
        while (found && (0 != strcmp(found->GetName(), names[index].c_str())))
        {
            found = found->GetSucc();
        }
        benchmark::DoNotOptimize(found);
        index = (index + 7919) % names.size();
    }
    parent->Release();
}

void
BM_UnorderedMapAmongSiblings(benchmark::State& state)
{
    std::vector<std::string> names = SiblingNames((int)state.range(0));
    std::unordered_map<std::string, int> map;
    for (const std::string& name : names)
    {
        // The size is read before the insertion, so the names are numbered from 0 in their order.
        map.emplace(name, (int)map.size());
    }
    size_t index = 0;
    for (auto _ : state)
    {
        // The key is already a std::string, so unlike a lookup by C string this builds no
        // temporary.
        benchmark::DoNotOptimize(map.find(names[index]));
        index = (index + 7919) % names.size();
    }
}

void
BM_SharedResourceAmongSiblings(benchmark::State& state)
{
    nKernelServer* kernel = Setup().kernel;
    nResourceServer* server = static_cast<nResourceServer*>(kernel->New("nresourceserver", "/sys/servers/resource"));
    std::vector<std::string> names = SiblingNames((int)state.range(0));
    std::vector<nRoot*> resources;
    for (const std::string& name : names)
    {
        // These references are held through the whole loop, so that each timed request meets a
        // resource that already exists.
        resources.push_back(server->NewResource("nresource", name.c_str(), nResource::Texture));
    }
    size_t index = 0;
    for (auto _ : state)
    {
        nRoot* shared = server->NewResource("nresource", names[index].c_str(), nResource::Texture);
        // Gives back the reference just obtained; the one in resources keeps the object alive for
        // the next round.
        shared->Release();
        index = (index + 7919) % names.size();
    }
    // The resources are given up before the server that handed them out.
    for (nRoot* resource : resources)
    {
        resource->Release();
    }
    server->Release();
}
} // namespace

BENCHMARK(BM_DirectNew);
BENCHMARK(BM_CreateObjectByClassName);
BENCHMARK(BM_LookupByPath);
BENCHMARK(BM_DirectNewTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);
// Runs with 10, 100, 1000, 10000 and 100000 siblings; each function reads the number through
// range(0).
BENCHMARK(BM_FindAmongSiblings)->RangeMultiplier(10)->Range(10, 100000);
BENCHMARK(BM_SharedResourceAmongSiblings)->RangeMultiplier(10)->Range(10, 100000);
BENCHMARK(BM_UnorderedMapAmongSiblings)->RangeMultiplier(10)->Range(10, 100000);
BENCHMARK(BM_WalkAmongSiblings)->RangeMultiplier(10)->Range(10, 100000);

BENCHMARK_MAIN();
