//------------------------------------------------------------------------------
//  bench/atombench.cc
//
//  Util::StringAtom against std::unordered_set<std::string>: looking up texts
//  that are already interned, and comparing two names.
//------------------------------------------------------------------------------
#include "util/stringatom.h"

#include <benchmark/benchmark.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
/// resource-like names, the kind of text the system interns
std::vector<std::string>
MakeNames(int num)
{
    std::vector<std::string> names;
    for (int i = 0; i < num; i++)
    {
        // The multiplication scatters the numbers so they do not come in sorted order: i = 1 gives
        // 7919, i = 13 gives 102947 % 100003 = 2944. The two constants share no factor, so names
        // stay distinct for any num up to 100003, and for the largest argument used here, 16384,
        // the product still fits an int.
        names.push_back("textures:environment/rock_" + std::to_string(i * 7919 % 100003) + ".dds");
    }
    return names;
}
} // namespace

static void
BM_AtomLookup(benchmark::State& state)
{
    std::vector<std::string> names = MakeNames((int)state.range(0));
    // This untimed pass interns each name once, so the timed loop meets texts the system has
    // already seen.
    for (const std::string& name : names)
    {
        Util::StringAtom atom(name.c_str());
        benchmark::DoNotOptimize(atom);
    }
    for (auto _ : state)
    {
        for (const std::string& name : names)
        {
            Util::StringAtom atom(name.c_str());
            benchmark::DoNotOptimize(atom);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

static void
BM_UnorderedSetLookup(benchmark::State& state)
{
    std::vector<std::string> names = MakeNames((int)state.range(0));
    // The set holds its own copies, so a successful find compares characters across two separate
    // buffers.
    std::unordered_set<std::string> set(names.begin(), names.end());
    for (auto _ : state)
    {
        for (const std::string& name : names)
        {
            auto it = set.find(name);
            benchmark::DoNotOptimize(it);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

static void
BM_AtomCompare(benchmark::State& state)
{
    std::vector<std::string> names = MakeNames(64);
    std::vector<Util::StringAtom> atoms;
    for (const std::string& name : names)
    {
        atoms.push_back(Util::StringAtom(name.c_str()));
    }
    // Made separately from the last name's text. Names are distinct, so exactly one of the 64
    // atoms should match.
    Util::StringAtom wanted(names[63].c_str());
    for (auto _ : state)
    {
        // Counts matches instead of stopping at the first, so each iteration makes all 64
        // comparisons, as the string version does.
        int found = 0;
        for (const Util::StringAtom& atom : atoms)
        {
            found += (atom == wanted) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

static void
BM_StdStringCompare(benchmark::State& state)
{
    std::vector<std::string> names = MakeNames(64);
    // A copy with its own buffer. The names share the 26 characters up to rock_, so two of equal
    // length differ only after that prefix.
    std::string wanted = names[63];
    for (auto _ : state)
    {
        int found = 0;
        for (const std::string& name : names)
        {
            found += (name == wanted) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_AtomLookup)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(BM_UnorderedSetLookup)->Arg(64)->Arg(1024)->Arg(16384);
BENCHMARK(BM_AtomCompare);
BENCHMARK(BM_StdStringCompare);

BENCHMARK_MAIN();
