#pragma once
//------------------------------------------------------------------------------
//  Memory::Heap
//
//  A named private heap with the same 16-byte alignment as the heap kinds;
//  the sizes are hints, blocks come from the C allocator.
//------------------------------------------------------------------------------
#include <cstddef>

namespace Memory
{
class Heap
{
public:
    /// construct with a name (not copied), an initial and a maximum size
    Heap(const char* heapName, size_t initialSize, size_t maxSize);
    /// destructor
    ~Heap();
    /// the heap's name
    const char* GetName() const;
    /// allocate a 16-byte aligned block
    void* Alloc(size_t size);
    /// resize a block, keeping its contents
    void* Realloc(void* ptr, size_t size);
    /// release a block
    void Free(void* ptr);

private:
    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;

    const char* name;
};
} // namespace Memory
