//------------------------------------------------------------------------------
//  tests/foundation/util/blobtest.cc
//------------------------------------------------------------------------------
#include "util/blob.h"
#include "core/sysfunc.h"

#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace
{
Util::Blob
MakeBlob(std::vector<unsigned char> bytes)
{
    return Util::Blob(bytes.data(), (SizeT)bytes.size());
}

struct CompareCase
{
    std::vector<unsigned char> lhs;
    std::vector<unsigned char> rhs;
    int expected;
};

void
PrintTo(const CompareCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.lhs) << " vs " << testing::PrintToString(c.rhs);
}

class BlobCompareTest : public testing::TestWithParam<CompareCase> {};
} // namespace

TEST_P(BlobCompareTest, ComparesSizeFirstThenUnsignedBytes)
{
    const CompareCase& c = GetParam();
    Util::Blob lhs = MakeBlob(c.lhs);
    Util::Blob rhs = MakeBlob(c.rhs);
    EXPECT_EQ(lhs.BinaryCompare(rhs), c.expected);
    EXPECT_EQ(rhs.BinaryCompare(lhs), -c.expected);
    EXPECT_EQ(lhs == rhs, c.expected == 0);
    EXPECT_EQ(lhs < rhs, c.expected < 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlobCompareTest, testing::Values(
    CompareCase{{9, 9, 9}, {1, 1, 1, 1}, -1},
    CompareCase{{1, 2, 3}, {1, 2, 3}, 0},
    CompareCase{{1, 2, 3}, {1, 2, 4}, -1},
    CompareCase{{0x80}, {0x7F}, 1},
    CompareCase{{0xFF, 0}, {0xFF, 1}, -1}));

TEST(BlobTest, CopiesOwnTheirBytes)
{
    Util::Blob original = MakeBlob({1, 2, 3, 4});
    Util::Blob copy(original);
    Util::Blob assigned;
    assigned = original;
    ASSERT_TRUE(copy.IsValid());
    EXPECT_NE(copy.GetPtr(), original.GetPtr());
    EXPECT_NE(assigned.GetPtr(), original.GetPtr());
    EXPECT_EQ(copy, original);
    EXPECT_EQ(assigned, original);
    ((unsigned char*)original.GetPtr())[0] = 42;
    EXPECT_NE(copy, original);
    EXPECT_EQ(((unsigned char*)copy.GetPtr())[0], 1);

    Util::Blob empty;
    Util::Blob emptyCopy(empty);
    EXPECT_FALSE(emptyCopy.IsValid());
    assigned = empty;
    EXPECT_FALSE(assigned.IsValid());
}

TEST(BlobTest, SetKeepsALargerBlock)
{
    std::vector<unsigned char> big(100, 7);
    std::vector<unsigned char> small(10, 3);
    Util::Blob blob(big.data(), 100);
    void* block = blob.GetPtr();
    blob.Set(small.data(), 10);
    EXPECT_EQ(blob.GetPtr(), block);
    EXPECT_EQ(blob.Size(), 10);
    EXPECT_EQ(blob.AllocSize(), 100);
    EXPECT_EQ(memcmp(blob.GetPtr(), small.data(), 10), 0);

    blob.Set(big.data(), 100);
    EXPECT_EQ(blob.Size(), 100);
    EXPECT_EQ(memcmp(blob.GetPtr(), big.data(), 100), 0);
}

TEST(BlobTest, BlocksAreSixteenByteAligned)
{
    for (int size = 1; size < 40; size += 7)
    {
        Util::Blob blob;
        blob.Allocate(size);
        EXPECT_EQ((uintptr_t)blob.GetPtr() % 16, 0u) << "size " << size;
        EXPECT_EQ(blob.Size(), size);
    }
}

TEST(BlobTest, HashFollowsTheBytes)
{
    Util::Blob a = MakeBlob({1, 2, 3, 0x90});
    Util::Blob b = MakeBlob({1, 2, 3, 0x90});
    Util::Blob c = MakeBlob({1, 2, 3, 0x91});
    Util::Blob d = MakeBlob({0x90, 3, 2, 1});
    EXPECT_EQ(a.HashCode(), b.HashCode());
    EXPECT_NE(a.HashCode(), c.HashCode());
    EXPECT_NE(a.HashCode(), d.HashCode());
    EXPECT_GE(a.HashCode(), 0);
    EXPECT_GE(c.HashCode(), 0);
}

TEST(BlobDeathTest, MisuseFailsAssertions)
{
    Util::Blob empty;
    Util::Blob full = MakeBlob({1});
    EXPECT_DEATH(empty.Set(0, 4), "\\(0 != fromPtr\\) && \\(fromSize > 0\\)");
    EXPECT_DEATH(full.Set(full.GetPtr(), 0), "\\(0 != fromPtr\\) && \\(fromSize > 0\\)");
    EXPECT_DEATH(empty.BinaryCompare(full), "0 != this->ptr");
    EXPECT_DEATH(full.BinaryCompare(empty), "0 != rhs.ptr");
    EXPECT_DEATH(full.Allocate(4), "!this->IsValid\\(\\)");
    EXPECT_DEATH(empty.GetPtr(), "this->IsValid\\(\\)");
    EXPECT_DEATH(empty.Size(), "this->IsValid\\(\\)");
}

TEST(BlobDeathTest, DataHeapLivesFromSetupToExit)
{
    // process setup already created the heap
    EXPECT_DEATH(Util::Blob::SetupHeap(), "0 == DataHeap");
    EXPECT_DEATH({ Util::Blob::ShutdownHeap(); Util::Blob().Allocate(4); }, "0 != DataHeap");
    // exit destroys it: destroying it first makes exit fail the same check
    EXPECT_DEATH({ Util::Blob::ShutdownHeap(); Core::SysFunc::Exit(0); }, "0 != DataHeap");
}
