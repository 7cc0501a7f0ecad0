//------------------------------------------------------------------------------
//  tests/foundation/util/fixedarraytest.cc
//------------------------------------------------------------------------------
#include "util/fixedarray.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Checks sizing, filling, copying and indexing of Util::FixedArray. ToVector copies an array into
// a std::vector through Begin and End, so one comparison covers both length and contents. Most
// tests use std::string elements, because sharing or losing owned memory would then change what
// they read back.
std::vector<std::string>
ToVector(const Util::FixedArray<std::string>& a)
{
    return std::vector<std::string>(a.Begin(), a.End());
}
} // namespace

TEST(FixedArrayTest, SetSizeDropsContentsAndDefaultConstructs)
{
    Util::FixedArray<std::string> a(3);
    EXPECT_EQ(ToVector(a), (std::vector<std::string>{ "", "", "" }));
    a.Fill("a value long enough to live on the heap");
    a[1] = "b";
    EXPECT_EQ(a[0], "a value long enough to live on the heap");
    EXPECT_EQ(a[1], "b");

    a.SetSize(2);
    EXPECT_EQ(ToVector(a), (std::vector<std::string>{ "", "" }));
    a.SetSize(0);
    EXPECT_EQ(a.Size(), 0);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.Begin(), a.End());

    // An int has no constructor, so it reads as zero only if the array initializes its elements
    // explicitly.
    Util::FixedArray<int> plain(4);
    for (int v : plain) EXPECT_EQ(v, 0);
}

TEST(FixedArrayTest, FillWithOwnElement)
{
    Util::FixedArray<std::string> a(3);
    a[2] = "the last element, long enough to live on the heap";
    // The argument refers to an element that Fill itself overwrites; its value must reach all
    // three slots nevertheless.
    a.Fill(a[2]);
    EXPECT_EQ(ToVector(a), std::vector<std::string>(3, "the last element, long enough to live on the heap"));
}

TEST(FixedArrayTest, CopiesAreIndependent)
{
    Util::FixedArray<std::string> a(2);
    a[0] = "x";
    a[1] = "y";
    Util::FixedArray<std::string> copy(a);
    // Starts larger than the source, so the assignment has to replace the size 5 by 2 as well as
    // the contents.
    Util::FixedArray<std::string> assigned(5);
    assigned = a;
    a[0] = "changed";
    EXPECT_EQ(ToVector(copy), (std::vector<std::string>{ "x", "y" }));
    EXPECT_EQ(ToVector(assigned), (std::vector<std::string>{ "x", "y" }));
    EXPECT_TRUE(copy == assigned);
    EXPECT_TRUE(copy != a);

    Util::FixedArray<std::string> empty;
    assigned = empty;
    EXPECT_EQ(assigned.Size(), 0);
}

// Deleting before copying would empty an array assigned to itself.
TEST(FixedArrayTest, SelfAssignmentKeepsContents)
{
    Util::FixedArray<std::string> a(2);
    a[0] = "kept";
    Util::FixedArray<std::string>& alias = a;
    a = alias;
    ASSERT_EQ(a.Size(), 2);
    EXPECT_EQ(a[0], "kept");
}

TEST(FixedArrayDeathTest, IndexChecksCatchNegativeAndPastEnd)
{
    Util::FixedArray<int> a(2);
    EXPECT_DEATH(a[2], "this->elements && \\(index < this->size\\)");
    // The matched text names no lower bound; taken as an unsigned number, -1 lies far above the
    // size 2.
    EXPECT_DEATH(a[-1], "this->elements && \\(index < this->size\\)");
    Util::FixedArray<int> empty;
    EXPECT_DEATH(empty[0], "this->elements && \\(index < this->size\\)");
}
