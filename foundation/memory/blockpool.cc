//------------------------------------------------------------------------------
//  memory/blockpool.cc
//------------------------------------------------------------------------------
#include "memory/blockpool.h"
#include "memory/memory.h"

#include <cstdint>
#include <sanitizer/asan_interface.h>

namespace Memory
{
namespace
{
// Serves fixed-size blocks from two sources: a list of released blocks, threaded through the
// blocks' own first bytes, and the uncut rest of the newest chunk. Alloc tries the list first,
// then cuts from the rest, and calls AddChunk only when both are empty. Free pushes onto the list
// and leaves the chunks alone; the destructor returns them by walking their headers.
const size_t CacheLine = 64;
/// the bytes of the first chunk's blocks and the most a later chunk's blocks take
const size_t FirstChunkBytes = 1024;
const size_t MaxChunkBytes = 64 * 1024;

size_t
RoundUp(size_t value, size_t alignment)
{
    // Works only for a power-of-two alignment, whose low bits the mask clears: 20 rounded to 16
    // gives 35 & ~15 = 32.
    return (value + alignment - 1) & ~(alignment - 1);
}

/// the blocks of a chunk of at most bytes, at least one
size_t
BlocksIn(size_t bytes, size_t blockSize)
{
    return (blockSize < bytes) ? (bytes / blockSize) : 1;
}
} // namespace

BlockPool::BlockPool(size_t size) :
    blockSize(RoundUp((size > 0) ? size : 1, 16)),
    freeBlocks(nullptr),
    chunks(nullptr),
    unused(nullptr),
    unusedEnd(nullptr),
    nextChunkBlocks(BlocksIn(FirstChunkBytes, blockSize)),
    numTaken(0)
{
}

BlockPool::~BlockPool()
{
    if (0 != this->numTaken)
    {
        return;
    }
    while (nullptr != this->chunks)
    {
        Link* chunk = this->chunks;
        this->chunks = chunk->next;
        Memory::Free(ObjectHeap, chunk);
    }
}

void*
BlockPool::Alloc()
{
    this->numTaken++;
    if (nullptr != this->freeBlocks)
    {
        Link* block = this->freeBlocks;
        // The link lies inside the poisoned block, so the block is unpoisoned before next is read;
        // Free writes the link before poisoning for the same reason.
        ASAN_UNPOISON_MEMORY_REGION(block, this->blockSize);
        this->freeBlocks = block->next;
        return block;
    }
    // Both pointers start out null, so the very first call takes this branch too.
    if (this->unused == this->unusedEnd)
    {
        this->AddChunk();
    }
    char* block = this->unused;
    this->unused += this->blockSize;
    ASAN_UNPOISON_MEMORY_REGION(block, this->blockSize);
    return block;
}

void
BlockPool::Free(void* block)
{
    n_assert(nullptr != block);
    n_assert(this->numTaken > 0);
    this->numTaken--;
    Link* link = (Link*)block;
    link->next = this->freeBlocks;
    this->freeBlocks = link;
    ASAN_POISON_MEMORY_REGION(block, this->blockSize);
}

void
BlockPool::AddChunk()
{
    // the header at the chunk's start, the blocks from the next cache line on
    const size_t blocksBytes = this->nextChunkBlocks * this->blockSize;
    char* chunk = (char*)Memory::Alloc(ObjectHeap, CacheLine + CacheLine + blocksBytes);
    Link* header = (Link*)chunk;
    header->next = this->chunks;
    this->chunks = header;
    this->unused = (char*)RoundUp((uintptr_t)(chunk + sizeof(Link)), CacheLine);
    this->unusedEnd = this->unused + blocksBytes;
    ASAN_POISON_MEMORY_REGION(this->unused, blocksBytes);
    const size_t maxBlocks = BlocksIn(MaxChunkBytes, this->blockSize);
    // Blocks of 48 bytes go 21, 42, 84 and so on to 1344 per chunk, then stay at 65536 / 48 =
    // 1365.
    this->nextChunkBlocks = (2 * this->nextChunkBlocks < maxBlocks) ? (2 * this->nextChunkBlocks) : maxBlocks;
}
} // namespace Memory
