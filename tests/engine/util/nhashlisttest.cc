//------------------------------------------------------------------------------
//  Hashed name lists: bucket choice, lookup, renaming and removal.
//------------------------------------------------------------------------------
#include "util/nhashlist.h"

#include <gtest/gtest.h>

#include <string>

// Weights start at 1: 97 * 1 + 98 * 2 + 99 * 3 = 590, and 590 modulo 64 buckets is 14.
TEST(nHashTableTest, HashIsPositionWeightedCharacterSum)
{
    EXPECT_EQ(nHashTable::Hash("abc"), 590);
    EXPECT_EQ(nHashTable(64).Bucket("abc"), 14);
    EXPECT_EQ(nHashTable::Hash(""), 0);
    // character codes count as unsigned bytes
    EXPECT_EQ(nHashTable::Hash("\xff"), 255);
}

TEST(nHashTableTest, OverflowingSumStillGivesABucketInRange)
{
    // The weighted sum is 255 * (1 + 2 + ... + 20000), about 51 billion, far beyond 32 bits. A
    // negative remainder would index in front of the bucket array.
    std::string longName(20000, '\xff');
    nHashTable table(64);
    int bucket = table.Bucket(longName.c_str());
    EXPECT_GE(bucket, 0);
    EXPECT_LT(bucket, 64);
}

TEST(nHashListTest, FindsNodesByNameInInsertionOrderList)
{
    nHashList list(4);
    nHashNode a("alpha"), b("beta"), c("gamma");
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    EXPECT_EQ(list.Find("beta"), &b);
    EXPECT_EQ(list.Find("Beta"), nullptr);
    EXPECT_EQ(list.GetHead(), &a);
    EXPECT_EQ(list.GetHead()->GetSucc(), &b);
    EXPECT_EQ(list.GetTail(), &c);

    // Renaming a linked node has to move it to the bucket of its new name, or the lookups below
    // would miss it.
    b.SetName("delta");
    EXPECT_EQ(list.Find("beta"), nullptr);
    EXPECT_EQ(list.Find("delta"), &b);

    EXPECT_EQ(list.RemHead(), &a);
    EXPECT_EQ(list.Find("alpha"), nullptr);
    // Unlinks the node from the ordered list as well as from its bucket, so gamma is the next
    // head.
    b.Remove();
    EXPECT_EQ(list.Find("delta"), nullptr);
    EXPECT_EQ(list.RemHead(), &c);
    EXPECT_EQ(list.RemHead(), nullptr);
}

TEST(nHashListDeathTest, RenamingANodeOutsideATableFails)
{
    nHashNode n("x");
    EXPECT_DEATH(n.SetName("y"), "this->h_table");
}

TEST(nStrListDeathTest, FindOverUnnamedNodeFails)
{
    nStrList list;
    nStrNode unnamed;
    list.AddTail(&unnamed);
    EXPECT_DEATH(list.Find("x"), "nodeName");
    // EXPECT_DEATH ran Find in a child process; here the node is still linked and is taken out
    // before it is destroyed.
    unnamed.Remove();
}
