#pragma once
//------------------------------------------------------------------------------
//  memory/memory.h
//
//  Allocation by heap kind. Every block is 16-byte aligned; the byte before
//  it holds the low four bits of the underlying allocation's address.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/types.h"
#include "memory/heaptype.h"

#include <cstring>

namespace Memory
{
/// one underlying heap of a kind
struct HeapInfo;

/// the heap of every kind, null where none exists
extern HeapInfo* Heaps[NumHeapTypes];

/// create the heaps (once, from Core::SysFunc::Setup)
void SetupHeaps();
/// allocate a 16-byte aligned block from a heap kind
void* Alloc(HeapType heapType, size_t size);
/// resize a block of a heap kind, keeping its contents
void* Realloc(HeapType heapType, void* ptr, size_t size);
/// release a block of a heap kind; null does nothing
void Free(HeapType heapType, void* ptr);
/// copy a C string into the String Data Heap
char* DuplicateCString(const char* from);
/// display name of a heap kind
const char* GetHeapTypeName(HeapType heapType);
/// total and available physical and virtual memory in bytes
void GetTotalMemoryStatus(uint& totalPhysical, uint& availPhysical, uint& totalVirtual, uint& availVirtual);
/// true when two byte ranges overlap
bool IsOverlapping(const unsigned char* srcPtr, size_t srcSize, const unsigned char* dstPtr, size_t dstSize);

/// copy bytes between two distinct blocks
inline void
Copy(const void* from, void* to, size_t numBytes)
{
    n_assert(0 != from);
    n_assert(0 != to);
    n_assert(from != to);
    if (numBytes > 0)
    {
        memcpy(to, from, numBytes);
    }
}

/// 16-byte alignment scheme shared by the heap kinds and Memory::Heap
namespace Aligned
{
/// allocate an aligned block, null when out of memory
void* Alloc(size_t size);
/// resize an aligned block keeping its contents, null when out of memory
void* Realloc(void* ptr, size_t size);
/// release an aligned block
void Free(void* ptr);
} // namespace Aligned
} // namespace Memory
