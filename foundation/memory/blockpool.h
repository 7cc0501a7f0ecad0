#pragma once
//------------------------------------------------------------------------------
//  Memory::BlockPool
//
//  Blocks of one size carved from chunks of the Object Heap, so that blocks taken one after another
//  lie side by side. Each chunk holds twice the blocks of the one before, up to a limit; a released
//  block is the next one given out. Blocks are 16-byte aligned, and a block whose size is a multiple
//  of the cache line starts on one. The chunks go back to the heap when the pool is destroyed with no
//  block taken; otherwise they stay, for a block may still be released by a later static destructor.
//  Under the address sanitizer a block is poisoned while it is not given out, so that a use after its
//  release is caught. Not thread-safe.
//------------------------------------------------------------------------------
#include <cstddef>

namespace Memory
{
class BlockPool
{
public:
    /// a pool of blocks of at least size bytes
    explicit BlockPool(size_t size);
    /// release the chunks unless a block is still taken
    ~BlockPool();

    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    /// a block of the pool's size
    void* Alloc();
    /// give a block of this pool back
    void Free(void* block);
    /// the size of every block
    size_t GetBlockSize() const;
    /// the blocks taken and not given back
    size_t GetNumTaken() const;

private:
    /// a released block, or a chunk's header
    struct Link
    {
        Link* next;
    };

    /// get the next chunk from the heap
    void AddChunk();

    size_t blockSize;
    Link* freeBlocks;
    Link* chunks;
    /// the part of the newest chunk that has not been given out
    char* unused;
    char* unusedEnd;
    size_t nextChunkBlocks;
    size_t numTaken;
};

//------------------------------------------------------------------------------
inline size_t
BlockPool::GetBlockSize() const
{
    return this->blockSize;
}

inline size_t
BlockPool::GetNumTaken() const
{
    return this->numTaken;
}
} // namespace Memory
