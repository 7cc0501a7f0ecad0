//------------------------------------------------------------------------------
//  bench/memorybench.cc
//
//  Allocation and release by heap kind against malloc/free and the global
//  operator new (which runs on the Object Heap), small and large blocks, on
//  one and on four threads.
//------------------------------------------------------------------------------
#include "memory/memory.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace
{
const int BatchSize = 64;

/// one allocation and its release per iteration
void
BM_HeapAllocFree(benchmark::State& state)
{
    Memory::HeapType heapType = (Memory::HeapType)state.range(0);
    size_t size = (size_t)state.range(1);
    for (auto _ : state)
    {
        void* ptr = Memory::Alloc(heapType, size);
        benchmark::DoNotOptimize(ptr);
        Memory::Free(heapType, ptr);
    }
}

void
BM_MallocFree(benchmark::State& state)
{
    size_t size = (size_t)state.range(1);
    for (auto _ : state)
    {
        void* ptr = malloc(size);
        benchmark::DoNotOptimize(ptr);
        free(ptr);
    }
}

void
BM_OperatorNewDelete(benchmark::State& state)
{
    size_t size = (size_t)state.range(1);
    for (auto _ : state)
    {
        void* ptr = ::operator new(size);
        benchmark::DoNotOptimize(ptr);
        ::operator delete(ptr);
    }
}

/// a batch of live blocks, released in allocation order
void
BM_HeapAllocFreeBatch(benchmark::State& state)
{
    Memory::HeapType heapType = (Memory::HeapType)state.range(0);
    size_t size = (size_t)state.range(1);
    void* blocks[BatchSize];
    for (auto _ : state)
    {
        for (void*& block : blocks)
        {
            block = Memory::Alloc(heapType, size);
        }
        benchmark::DoNotOptimize(blocks);
        for (void* block : blocks)
        {
            Memory::Free(heapType, block);
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchSize);
}

void
BM_MallocFreeBatch(benchmark::State& state)
{
    size_t size = (size_t)state.range(1);
    void* blocks[BatchSize];
    for (auto _ : state)
    {
        for (void*& block : blocks)
        {
            block = malloc(size);
        }
        benchmark::DoNotOptimize(blocks);
        for (void* block : blocks)
        {
            free(block);
        }
    }
    state.SetItemsProcessed(state.iterations() * BatchSize);
}

/// heap kinds and block sizes: small blocks and large ones past the mmap threshold
void
HeapArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({ "heap", "bytes" });
    for (int heapType : { Memory::DefaultHeap, Memory::ObjectHeap, Memory::StringDataHeap, Memory::ScratchHeap })
    {
        for (int size : { 32, 256, 64 * 1024, 1024 * 1024 })
        {
            b->Args({ heapType, size });
        }
    }
}

/// the baselines take no heap kind
void
BaselineArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({ "heap", "bytes" });
    for (int size : { 32, 256, 64 * 1024, 1024 * 1024 })
    {
        b->Args({ -1, size });
    }
}
} // namespace

BENCHMARK(BM_HeapAllocFree)->Apply(HeapArgs)->Threads(1)->Threads(4);
BENCHMARK(BM_MallocFree)->Apply(BaselineArgs)->Threads(1)->Threads(4);
BENCHMARK(BM_OperatorNewDelete)->Apply(BaselineArgs)->Threads(1)->Threads(4);
BENCHMARK(BM_HeapAllocFreeBatch)->Apply(HeapArgs)->Threads(1)->Threads(4);
BENCHMARK(BM_MallocFreeBatch)->Apply(BaselineArgs)->Threads(1)->Threads(4);

BENCHMARK_MAIN();
