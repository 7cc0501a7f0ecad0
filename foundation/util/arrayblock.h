#pragma once
//------------------------------------------------------------------------------
//  util/arrayblock.h
//
//  Element blocks of the array containers: default-constructed elements on the
//  Object Array Heap.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "memory/memory.h"

#include <memory>

namespace Util
{
/// allocate a block of num default-constructed elements
template<class TYPE>
TYPE*
AllocArrayBlock(SizeT num)
{
    TYPE* block = (TYPE*)Memory::Alloc(Memory::ObjectArrayHeap, sizeof(TYPE) * (size_t)num);
    std::uninitialized_value_construct_n(block, num);
    return block;
}

/// destroy the num elements of a block and release it; null does nothing
template<class TYPE>
void
FreeArrayBlock(TYPE* block, SizeT num)
{
    if (block != nullptr)
    {
        std::destroy_n(block, num);
        Memory::Free(Memory::ObjectArrayHeap, block);
    }
}
} // namespace Util
