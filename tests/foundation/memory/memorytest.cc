//------------------------------------------------------------------------------
//  tests/foundation/memory/memorytest.cc
//------------------------------------------------------------------------------
#include "memory/heap.h"
#include "memory/memory.h"

#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif
#include <cstdint>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// Checks the allocator through its public calls: a test allocates, uses the block and gives it
// back under the same heap kind. IsAlignedBlock is the shared test of a good block, used for heap
// kinds, named Heap objects and blocks that Realloc returned. The ordinary tests run in the test
// process. The death tests run the failing call in a child process and match its error text, so a
// fatal check there doesn't end the whole run.
bool
IsAlignedBlock(const void* ptr)
{
    // The byte just in front of the block is read as well and must be below 16, so pass only
    // pointers that came from this allocator.
    return ((uintptr_t)ptr & 15) == 0 && ((const unsigned char*)ptr)[-1] < 16;
}
} // namespace

TEST(MemoryTest, EveryHeapKindGivesAlignedBlocks)
{
    // The two Xbox360 kinds are left out because they have no heap.
    const Memory::HeapType kinds[] = {
        Memory::DefaultHeap, Memory::ObjectHeap, Memory::ObjectArrayHeap, Memory::ResourceHeap,
        Memory::ScratchHeap, Memory::StringDataHeap, Memory::StreamDataHeap, Memory::PhysicsHeap,
        Memory::AppHeap, Memory::NetworkHeap };
    for (Memory::HeapType kind : kinds)
    {
        // The sizes sit on both sides of the 16-byte alignment step: 15, 16 and 17 show whether
        // rounding goes wrong by one, and 0 must still give a valid pointer.
        for (size_t size : { (size_t)0, (size_t)1, (size_t)15, (size_t)16, (size_t)17, (size_t)4096, (size_t)1 << 20 })
        {
            void* ptr = Memory::Alloc(kind, size);
            EXPECT_TRUE(IsAlignedBlock(ptr)) << Memory::GetHeapTypeName(kind) << " size " << size;
            // Writing the full size lets a memory checker catch a block that is shorter than
            // requested; for size 0 it writes nothing.
            memset(ptr, 0xab, size);
            Memory::Free(kind, ptr);
        }
    }
}

TEST(MemoryTest, ZeroSizeBlocksAreDistinct)
{
    void* a = Memory::Alloc(Memory::DefaultHeap, 0);
    void* b = Memory::Alloc(Memory::DefaultHeap, 0);
    // Both blocks are still held here. Freeing the first one earlier would allow its address to be
    // handed out again.
    EXPECT_NE(a, b);
    Memory::Free(Memory::DefaultHeap, a);
    Memory::Free(Memory::DefaultHeap, b);
}

TEST(MemoryTest, AZeroSizeBlockLiesInsideItsAllocationSoTheLeakCheckerSeesItHeld)
{
#ifdef __SANITIZE_ADDRESS__
    for (size_t size : { (size_t)0, (size_t)1 })
    {
        void* ptr = Memory::Alloc(Memory::DefaultHeap, size);
        // A pointer one past the end of its allocation would land on poisoned bytes, so this fails
        // if a zero-size block gets no byte of its own.
        EXPECT_EQ(__asan_address_is_poisoned(ptr), 0) << "size " << size;
        Memory::Free(Memory::DefaultHeap, ptr);
    }
#else
    GTEST_SKIP() << "built without the address sanitizer";
#endif
}

TEST(MemoryTest, HeapTableHasNoHeapForTheConsoleKinds)
{
    // The table is read directly below, so one block goes through the allocator first.
    Memory::Free(Memory::ObjectHeap, Memory::Alloc(Memory::ObjectHeap, 1));
    for (int kind = 0; kind < Memory::NumHeapTypes; kind++)
    {
        bool expectHeap = (kind != Memory::Xbox360GraphicsHeap) && (kind != Memory::Xbox360AudioHeap);
        EXPECT_EQ(Memory::Heaps[kind] != nullptr, expectHeap) << "kind " << kind;
    }
}

TEST(MemoryTest, ReallocKeepsContents)
{
    unsigned char* ptr = (unsigned char*)Memory::Alloc(Memory::AppHeap, 64);
    for (int i = 0; i < 64; i++) ptr[i] = (unsigned char)i;
    // The block may move, so the result has to replace the old pointer. Growing from 64 to 100000
    // bytes must keep all 64 old bytes, and shrinking to 8 must keep the first 8.
    ptr = (unsigned char*)Memory::Realloc(Memory::AppHeap, ptr, 100000);
    ASSERT_TRUE(IsAlignedBlock(ptr));
    for (int i = 0; i < 64; i++) ASSERT_EQ(ptr[i], i);
    ptr = (unsigned char*)Memory::Realloc(Memory::AppHeap, ptr, 8);
    ASSERT_TRUE(IsAlignedBlock(ptr));
    for (int i = 0; i < 8; i++) ASSERT_EQ(ptr[i], i);
    Memory::Free(Memory::AppHeap, ptr);
}

TEST(MemoryTest, HeapTypeNames)
{
    EXPECT_STREQ(Memory::GetHeapTypeName(Memory::StringDataHeap), "String Data Heap");
    EXPECT_STREQ(Memory::GetHeapTypeName(Memory::Xbox360GraphicsHeap), "Xbox360 Graphics Heap");
    EXPECT_STREQ(Memory::GetHeapTypeName(Memory::DefaultHeap), "Default Heap");
}

TEST(MemoryTest, DuplicateCStringOfEmptyTextHoldsTerminator)
{
    char* copy = Memory::DuplicateCString("");
    EXPECT_EQ(copy[0], 0);
    // The copy belongs to the caller and goes back to the string data heap.
    Memory::Free(Memory::StringDataHeap, copy);
    copy = Memory::DuplicateCString("text");
    EXPECT_STREQ(copy, "text");
    Memory::Free(Memory::StringDataHeap, copy);
}

TEST(MemoryTest, IsOverlapping)
{
    unsigned char buf[32] = { 0 };
    // Two empty ranges at the same address count as overlapping, although they share no byte.
    EXPECT_TRUE(Memory::IsOverlapping(buf, 0, buf, 0));
    // Bytes 0 to 7 and 4 to 11 share bytes 4 to 7; the next line swaps the arguments to show that
    // order doesn't matter.
    EXPECT_TRUE(Memory::IsOverlapping(buf, 8, buf + 4, 8));
    EXPECT_TRUE(Memory::IsOverlapping(buf + 4, 8, buf, 8));
    // Bytes 0 to 3 and 4 to 11 merely touch, so a range's end is not part of it.
    EXPECT_FALSE(Memory::IsOverlapping(buf, 4, buf + 4, 8));
    EXPECT_FALSE(Memory::IsOverlapping(buf + 4, 8, buf, 4));
}

TEST(MemoryTest, NamedHeapBlocksAreAlignedAndResizable)
{
    Memory::Heap heap("Test Heap", 1024, 0);
    EXPECT_STREQ(heap.GetName(), "Test Heap");
    unsigned char* ptr = (unsigned char*)heap.Alloc(3);
    ASSERT_TRUE(IsAlignedBlock(ptr));
    memcpy(ptr, "abc", 3);
    ptr = (unsigned char*)heap.Realloc(ptr, 5000);
    EXPECT_EQ(memcmp(ptr, "abc", 3), 0);
    heap.Free(ptr);
}

TEST(MemoryTest, ConcurrentAllocationAcrossThreads)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++)
    {
        // The thread number is captured by value because the loop changes t while earlier threads
        // are still running.
        threads.emplace_back([t] {
            for (int i = 0; i < 2000; i++)
            {
                // Sizes run from 0 to 99 (96 + 3), and the threads use different sizes at the same
                // step.
                void* p = Memory::Alloc(Memory::ScratchHeap, (size_t)(i % 97) + (size_t)t);
                ASSERT_TRUE(IsAlignedBlock(p));
                Memory::Free(Memory::ScratchHeap, p);
            }
        });
    }
    // A std::thread destroyed while still joinable terminates the program, so all are joined
    // before the vector goes.
    for (std::thread& th : threads) th.join();
}

TEST(MemoryDeathTest, SizeThatOverflowsIsOutOfMemory)
{
    // Adding 5 or more bytes to this size wraps around: 16 extra bytes would give 11. The request
    // must fail instead of yielding a tiny block.
    EXPECT_DEATH(Memory::Alloc(Memory::DefaultHeap, SIZE_MAX - 4), "Alloc: Out of memory, allocating");
}

TEST(MemoryDeathTest, HeapKindWithoutHeapFails)
{
    EXPECT_DEATH(Memory::Alloc(Memory::Xbox360AudioHeap, 16), "0 != Heaps\\[heapType\\]");
    // This value is past the last kind, so the range check has to stop it before it is used as a
    // table index.
    EXPECT_DEATH(Memory::Alloc((Memory::HeapType)13, 16), "heapType < NumHeapTypes");
    EXPECT_DEATH(Memory::GetHeapTypeName((Memory::HeapType)10), "Invalid HeapType arg in Memory::GetHeapTypeName\\(\\)! \\(win360memoryconfig\\)");
}

TEST(MemoryDeathTest, FreeChecksTheHeapKindOfABlockButNotOfNull)
{
    // null returns before the checks, on the kinds without a heap and past the last kind too
    EXPECT_EXIT(
        {
            for (int kind = 0; kind <= Memory::NumHeapTypes; kind++)
            {
                Memory::Free((Memory::HeapType)kind, nullptr);
            }
            _exit(0);
        },
        testing::ExitedWithCode(0), "");
    // Each death statement runs in a child with its own copy of the block, so the parent still
    // owns it and frees it once at the end.
    void* block = Memory::Alloc(Memory::DefaultHeap, 16);
    EXPECT_DEATH(Memory::Free(Memory::Xbox360GraphicsHeap, block), "0 != Heaps\\[heapType\\]");
    EXPECT_DEATH(Memory::Free(Memory::NumHeapTypes, block), "heapType < NumHeapTypes");
    Memory::Free(Memory::DefaultHeap, block);
}

TEST(MemoryDeathTest, CopyBetweenEqualAddressesFails)
{
    char buf[4] = { 0 };
    EXPECT_DEATH(Memory::Copy(buf, buf, 4), "from != to");
}
