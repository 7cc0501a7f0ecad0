//------------------------------------------------------------------------------
//  memory/memory.cc
//
//  The heap kinds sit on the C allocator; each kind keeps its name so that
//  failures report it.
//------------------------------------------------------------------------------
#include "memory/memory.h"
#include "core/sysfunc.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <sys/sysinfo.h>

namespace Memory
{

// Implements allocation by heap kind, and global new and delete on top of it. SetupHeaps fills a
// table with one entry per existing kind; Alloc, Realloc and Free check that entry, then hand the
// work to Aligned, which pads each malloc block and notes in the byte before the result how to
// find the raw address again. The kind does not select any storage: it serves the checks and the
// failure messages. Blocks from Aligned must therefore never go straight to free or realloc.
struct HeapInfo
{
    const char* name;
    size_t initialSize;
    bool lowFragmentation;
};

// Constant-initialised, so the entries are null before any static constructor can reach operator
// new.
HeapInfo* Heaps[NumHeapTypes] = { 0 };

namespace
{
HeapInfo HeapTable[NumHeapTypes];

// Room for the largest shift FromRaw makes, a full 16 bytes when malloc's address is already
// aligned.
const size_t AlignPadding = 16;

// The first letter of op picks the message: 'A' for Alloc, anything else reports a Realloc.
[[noreturn]] void
OutOfMemory(const char* op, HeapType heapType, size_t size)
{
    if (op[0] == 'A')
    {
        Core::Error("Alloc: Out of memory, allocating '%s' trying to allocate '%d' bytes\n", GetHeapTypeName(heapType), (int)size);
    }
    Core::Error("Realloc: Out of memory, allocating '%s' trying to allocate '%d' bytes\n", GetHeapTypeName(heapType), (int)size);
}
} // namespace

namespace Aligned
{
namespace
{
/// align a raw block and record the low four bits of its address before it
unsigned char*
FromRaw(void* raw)
{
    uintptr_t rawAddr = (uintptr_t)raw;
    // Adding 16 rather than 15 always moves the address by 1 to 16 bytes, which leaves room for
    // the note at aligned[-1]. Raw 0x1008 becomes 0x1010 with 8 noted; raw 0x1000 also becomes
    // 0x1010, with 0 noted.
    unsigned char* aligned = (unsigned char*)((rawAddr + 16) & ~(uintptr_t)15);
    aligned[-1] = (unsigned char)(rawAddr & 15);
    return aligned;
}

/// the raw block of an aligned pointer
void*
ToRaw(void* aligned)
{
    unsigned char* alignedBytes = (unsigned char*)aligned;
    // Undoes FromRaw: 0x1010 - 16 is 0x1000, and the noted 8 brings back 0x1008.
    return (void*)(((uintptr_t)aligned - 16) | alignedBytes[-1]);
}
} // namespace

void*
Alloc(size_t size)
{
    // an empty block keeps a byte, so that its aligned address lies inside what malloc gave
    size_t padded;
    // A sum that wrapped round would get a tiny block for a huge request, so overflow counts as
    // out of memory.
    if (__builtin_add_overflow((0 == size) ? 1 : size, AlignPadding, &padded))
    {
        return nullptr;
    }
    void* raw = malloc(padded);
    return raw ? FromRaw(raw) : nullptr;
}

void*
Realloc(void* ptr, size_t size)
{
    size_t padded;
    if (__builtin_add_overflow((0 == size) ? 1 : size, AlignPadding, &padded))
    {
        return nullptr;
    }
    void* oldRaw = ToRaw(ptr);
    size_t oldOffset = (size_t)((unsigned char*)ptr - (unsigned char*)oldRaw);
    // Measured before realloc, because the old block may no longer exist afterwards.
    size_t oldUsable = malloc_usable_size(oldRaw) - oldOffset;
    void* newRaw = realloc(oldRaw, padded);
    if (newRaw == nullptr)
    {
        // A failed realloc leaves the old block untouched, so ptr is still valid for the caller.
        return nullptr;
    }
    size_t newOffset = 16 - ((uintptr_t)newRaw & 15);
    // realloc keeps the bytes relative to the raw start, but the new raw address may need another
    // shift. Going from raw 0x1008 to raw 0x2000 changes the offset from 8 to 16, so the contents
    // have to move up 8 bytes.
    if (newOffset != oldOffset)
    {
        unsigned char* base = (unsigned char*)newRaw;
        // The two ranges lie in the same block and can overlap, hence memmove. The smaller size
        // keeps a shrinking block from being overrun and a growing one from reading past its old
        // contents.
        memmove(base + newOffset, base + oldOffset, size < oldUsable ? size : oldUsable);
    }
    // Comes after the move: when the offset grows, the noted byte falls on what was the old
    // contents' place.
    return FromRaw(newRaw);
}

void
Free(void* ptr)
{
    free(ToRaw(ptr));
}
} // namespace Aligned

void
SetupHeaps()
{
    for (int i = 0; i < NumHeapTypes; i++)
    {
        // A second call stops here, since the first one has filled the entry.
        n_assert(0 == Heaps[i]);
        size_t initialSize = 0;
        bool lowFragmentation = false;
        switch (i)
        {
            case DefaultHeap:
            case ObjectHeap:
            case ObjectArrayHeap:
            case 10:
                initialSize = 4 * 1024 * 1024;
                lowFragmentation = true;
                break;
            case ResourceHeap:
            case ScratchHeap:
            case PhysicsHeap:
            case AppHeap:
            case NetworkHeap:
                initialSize = 8 * 1024 * 1024;
                break;
            case StringDataHeap:
                initialSize = 2 * 1024 * 1024;
                lowFragmentation = true;
                break;
            case StreamDataHeap:
                initialSize = 16 * 1024 * 1024;
                break;
            // The size stays 0, so these two entries remain null and Alloc refuses both kinds.
            case Xbox360GraphicsHeap:
            case Xbox360AudioHeap:
                break;
            default:
                Core::SysFunc::Error("Invalid heap type in Memory::SetupHeaps() (win360memoryconfig)!");
        }
        if (initialSize != 0)
        {
            // GetHeapTypeName has no case for 10 and would report an error.
            HeapTable[i].name = (i == 10) ? "" : GetHeapTypeName((HeapType)i);
            HeapTable[i].initialSize = initialSize;
            HeapTable[i].lowFragmentation = lowFragmentation;
            Heaps[i] = &HeapTable[i];
        }
    }
}

void*
Alloc(HeapType heapType, size_t size)
{
    n_assert(heapType < NumHeapTypes);
    // Done on every allocation, because a static constructor may allocate before main; the entry
    // checked next is filled during this setup.
    Core::SysFunc::Setup();
    n_assert(0 != Heaps[heapType]);
    void* allocPtr = Aligned::Alloc(size);
    if (allocPtr == nullptr)
    {
        OutOfMemory("Alloc", heapType, size);
    }
    n_assert(((uintptr_t)allocPtr & 15) == 0);
    return allocPtr;
}

// Unlike Alloc this runs no setup, as ptr must already come from an earlier allocation; null is
// not accepted.
void*
Realloc(HeapType heapType, void* ptr, size_t size)
{
    n_assert((heapType != Xbox360GraphicsHeap) && (heapType != Xbox360AudioHeap));
    n_assert((heapType < NumHeapTypes) && (0 != Heaps[heapType]));
    void* allocPtr = Aligned::Realloc(ptr, size);
    if (allocPtr == nullptr)
    {
        OutOfMemory("Realloc", heapType, size);
    }
    n_assert(((uintptr_t)allocPtr & 15) == 0);
    return allocPtr;
}

void
Free(HeapType heapType, void* ptr)
{
    // Tested before the heap checks, so deleting null is harmless even while no heap exists.
    if (ptr == nullptr)
    {
        return;
    }
    n_assert(heapType < NumHeapTypes);
    n_assert(0 != Heaps[heapType]);
    Aligned::Free(ptr);
}

// The copy includes the terminator and belongs to the caller, who releases it with Free and
// StringDataHeap.
char*
DuplicateCString(const char* from)
{
    n_assert(0 != from);
    size_t len = strlen(from) + 1;
    char* str = (char*)Alloc(StringDataHeap, len);
    memcpy(str, from, len);
    return str;
}

const char*
GetHeapTypeName(HeapType heapType)
{
    switch (heapType)
    {
        case DefaultHeap:           return "Default Heap";
        case ObjectHeap:            return "Object Heap";
        case ObjectArrayHeap:       return "Object Array Heap";
        case ResourceHeap:          return "Resource Heap";
        case ScratchHeap:           return "Scratch Heap";
        case StringDataHeap:        return "String Data Heap";
        case StreamDataHeap:        return "Stream Data Heap";
        case PhysicsHeap:           return "Physics Heap";
        case AppHeap:               return "App Heap";
        case NetworkHeap:           return "Network Heap";
        case Xbox360GraphicsHeap:   return "Xbox360 Graphics Heap";
        case Xbox360AudioHeap:      return "Xbox360 Audio Heap";
        default:
            Core::SysFunc::Error("Invalid HeapType arg in Memory::GetHeapTypeName()! (win360memoryconfig)");
    }
}

void
GetTotalMemoryStatus(uint& totalPhysical, uint& availPhysical, uint& totalVirtual, uint& availVirtual)
{
    struct sysinfo info;
    sysinfo(&info);
    // sysinfo counts in units of mem_unit bytes, and the results are 32-bit: 8 GB is reported as
    // 0xffffffff instead of wrapping to 0.
    auto clamp = [&info](unsigned long long units) -> uint {
        unsigned long long bytes = units * info.mem_unit;
        return bytes > 0xffffffffull ? 0xffffffffu : (uint)bytes;
    };
    totalPhysical = clamp(info.totalram);
    availPhysical = clamp(info.freeram + info.bufferram);
    totalVirtual = clamp((unsigned long long)info.totalram + info.totalswap);
    availVirtual = clamp((unsigned long long)info.freeram + info.bufferram + info.freeswap);
}

// Ranges that merely touch do not overlap: 10 bytes at 100 and a block at 110 give 110 < 110,
// false. Equal pointers count as overlapping whatever the sizes.
bool
IsOverlapping(const unsigned char* srcPtr, size_t srcSize, const unsigned char* dstPtr, size_t dstSize)
{
    if (srcPtr == dstPtr)
    {
        return true;
    }
    if (srcPtr > dstPtr)
    {
        return srcPtr < dstPtr + dstSize;
    }
    return dstPtr < srcPtr + srcSize;
}

} // namespace Memory

//------------------------------------------------------------------------------
//  Global operator new and delete use the Object Heap. Every non-aligned form
//  is replaced so that no library pairs its own allocation with ours.
//------------------------------------------------------------------------------
void*
operator new(size_t size)
{
    return Memory::Alloc(Memory::ObjectHeap, size);
}

void*
operator new[](size_t size)
{
    return Memory::Alloc(Memory::ObjectHeap, size);
}

void*
operator new(size_t size, const std::nothrow_t&) noexcept
{
    return Memory::Alloc(Memory::ObjectHeap, size);
}

void*
operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return Memory::Alloc(Memory::ObjectHeap, size);
}

void
operator delete(void* ptr) noexcept
{
    Memory::Free(Memory::ObjectHeap, ptr);
}

void
operator delete[](void* ptr) noexcept
{
    Memory::Free(Memory::ObjectHeap, ptr);
}

// The size is not needed, since the byte before the block leads back to the raw allocation.
void
operator delete(void* ptr, size_t) noexcept
{
    Memory::Free(Memory::ObjectHeap, ptr);
}

void
operator delete[](void* ptr, size_t) noexcept
{
    Memory::Free(Memory::ObjectHeap, ptr);
}

void
operator delete(void* ptr, const std::nothrow_t&) noexcept
{
    Memory::Free(Memory::ObjectHeap, ptr);
}

// Called by the language when a constructor throws inside a nothrow new[] expression.
void
operator delete[](void* ptr, const std::nothrow_t&) noexcept
{
    Memory::Free(Memory::ObjectHeap, ptr);
}
