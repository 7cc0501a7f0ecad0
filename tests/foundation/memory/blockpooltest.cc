//------------------------------------------------------------------------------
//  tests/foundation/memory/blockpooltest.cc
//------------------------------------------------------------------------------
#include "memory/blockpool.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <sanitizer/asan_interface.h>
#include <set>
#include <vector>

// Checks a pool that cuts blocks of one size from larger chunks: rounding and alignment, placement
// in memory, the order of reuse, the count of taken blocks and, under the address sanitizer, which
// bytes may be touched. Every test has its own pool and frees all blocks it took before that pool
// is destroyed.
TEST(BlockPoolTest, BlocksTakenInARowLieSideBySideAlignedAndApart)
{
    struct Case
    {
        size_t size;
        size_t blockSize;
        size_t alignment;
        /// the most chunks the blocks may take: each holds twice the blocks of the one before, up to 64 KB
        size_t maxChunks;
    };
    // Sizes are rounded up to multiples of 16, such as 100 to 112. Where the rounded size is a
    // multiple of 64, as with 60 and 128, the blocks must be aligned to 64.
    for (const Case& c : {Case{1, 16, 16, 6}, Case{60, 64, 64, 8}, Case{100, 112, 16, 12}, Case{280, 288, 16, 20},
             Case{128, 128, 64, 11}, Case{100000, 100000, 16, 42}})
    {
        Memory::BlockPool pool(c.size);
        EXPECT_EQ(pool.GetBlockSize(), c.blockSize) << c.size;
        std::vector<unsigned char*> blocks;
        // Ends at 3000 blocks or once 4 MB are taken. Blocks of 100000 bytes stop after 42, so
        // their limit of 42 allows a chunk for each block.
        for (int i = 0; i < 3000 && blocks.size() * c.blockSize < (4u << 20); i++)
        {
            blocks.push_back((unsigned char*)pool.Alloc());
            // Fills the full rounded size, so that overlapping blocks would spoil each other's
            // first or last byte, which are read back only after all blocks are taken.
            memset(blocks.back(), i & 0xff, c.blockSize);
        }
        size_t chunks = 0;
        for (size_t i = 0; i < blocks.size(); i++)
        {
            EXPECT_EQ((uintptr_t)blocks[i] % c.alignment, 0u) << c.size << " block " << i;
            EXPECT_EQ(blocks[i][0], (unsigned char)(i & 0xff)) << c.size << " block " << i;
            EXPECT_EQ(blocks[i][c.blockSize - 1], (unsigned char)(i & 0xff)) << c.size << " block " << i;
            // A block that does not start where the previous one ended counts as a new chunk, and
            // so does the first. Chunks that happen to adjoin count as one, so this can only be
            // too low.
            chunks += (i > 0 && blocks[i] == blocks[i - 1] + c.blockSize) ? 0 : 1;
        }
        EXPECT_LE(chunks, c.maxChunks) << c.size;
        EXPECT_EQ(pool.GetNumTaken(), blocks.size());
        for (unsigned char* block : blocks)
        {
            pool.Free(block);
        }
        EXPECT_EQ(pool.GetNumTaken(), 0u);
    }
}

TEST(BlockPoolTest, ReleasedBlocksAreGivenOutAgainBeforeNewOnes)
{
    Memory::BlockPool pool(40);
    std::vector<void*> first;
    for (int i = 0; i < 200; i++)
    {
        first.push_back(pool.Alloc());
    }
    const std::set<void*> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), first.size());
    pool.Free(first[17]);
    pool.Free(first[3]);
    // Last in, first out: block 3 was released last and comes back first.
    EXPECT_EQ(pool.Alloc(), first[3]);
    EXPECT_EQ(pool.Alloc(), first[17]);
    void* fresh = pool.Alloc();
    EXPECT_EQ(distinct.count(fresh), 0u);
    EXPECT_EQ(pool.GetNumTaken(), 201u);
    // Blocks 3 and 17 were taken again above, so freeing the whole list releases each block
    // exactly once.
    for (void* block : first)
    {
        pool.Free(block);
    }
    pool.Free(fresh);
}

TEST(BlockPoolTest, UnderTheAddressSanitizerOnlyTakenBlocksCanBeTouched)
{
#ifdef __SANITIZE_ADDRESS__
    Memory::BlockPool pool(48);
    char* a = (char*)pool.Alloc();
    char* b = (char*)pool.Alloc();
    // The call returns the first poisoned address in the region, or null if all 48 bytes are
    // accessible.
    EXPECT_EQ(__asan_region_is_poisoned(a, 48), nullptr);
    EXPECT_NE(__asan_address_is_poisoned(b + 48), 0) << "the chunk's part not given out";
    pool.Free(a);
    EXPECT_NE(__asan_address_is_poisoned(a), 0);
    // The last byte is checked as well as the first, since a released block must be closed over
    // its whole length.
    EXPECT_NE(__asan_address_is_poisoned(a + 47), 0);
    EXPECT_EQ(pool.Alloc(), a);
    EXPECT_EQ(__asan_region_is_poisoned(a, 48), nullptr);
    pool.Free(a);
    pool.Free(b);
#else
    GTEST_SKIP() << "built without the address sanitizer";
#endif
}
