//------------------------------------------------------------------------------
//  memory/heap.cc
//------------------------------------------------------------------------------
#include "memory/heap.h"
#include "memory/memory.h"

namespace Memory
{

// Wraps the shared aligned allocator and adds only a name, which the out-of-memory messages
// report. A Heap keeps no record of its blocks, so destroying it releases none of them; each has
// to go back through Free.
Heap::Heap(const char* heapName, size_t, size_t) :
    name(heapName)
{
    n_assert(0 != heapName);
}

Heap::~Heap()
{
}

const char*
Heap::GetName() const
{
    return this->name;
}

void*
Heap::Alloc(size_t size)
{
    void* ptr = Aligned::Alloc(size);
    if (ptr == nullptr)
    {
        Core::Error("Alloc: Out of memory, allocating '%s' trying to allocate '%d' bytes\n", this->name, (int)size);
    }
    return ptr;
}

// ptr must be a live block, not null: Aligned::Realloc reads the byte before it.
void*
Heap::Realloc(void* ptr, size_t size)
{
    void* newPtr = Aligned::Realloc(ptr, size);
    if (newPtr == nullptr)
    {
        Core::Error("Realloc: Out of memory, allocating '%s' trying to allocate '%d' bytes\n", this->name, (int)size);
    }
    return newPtr;
}

void
Heap::Free(void* ptr)
{
    n_assert(0 != ptr);
    Aligned::Free(ptr);
}

} // namespace Memory
