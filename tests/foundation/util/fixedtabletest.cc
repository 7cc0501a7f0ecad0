//------------------------------------------------------------------------------
//  Util::FixedTable: layout and bounds.
//------------------------------------------------------------------------------
#include "util/fixedtable.h"
#include "util/string.h"

#include <gtest/gtest.h>

// Checks that Util::FixedTable stores its cells row after row, holds elements that own memory, and
// stops on bad coordinates. The size comes either from the constructor or from a single later
// SetSize.
TEST(FixedTableTest, ElementsLieRowAfterRow)
{
    Util::FixedTable<int> table(3, 2);
    EXPECT_EQ(table.Width(), 3);
    EXPECT_EQ(table.Height(), 2);
    for (int y = 0; y < 2; y++)
    {
        for (int x = 0; x < 3; x++)
        {
            // Each cell receives its own linear position, so (2, 1) gets 1 * 3 + 2 = 5.
            table.At(x, y) = y * 3 + x;
        }
    }
    // The first cell of row 1 directly follows the last cell of row 0, without padding.
    EXPECT_EQ(&table.At(0, 1), &table.At(2, 0) + 1);
    EXPECT_EQ(table.At(2, 1), 5);
}

TEST(FixedTableTest, HoldsObjectsWithOwnedMemory)
{
    Util::FixedTable<Util::String> table;
    table.SetSize(2, 2);
    table.At(1, 1) = "a text long enough to live on the heap of the string type";
    EXPECT_TRUE(table.At(0, 0).IsEmpty());
    EXPECT_EQ(table.At(1, 1), "a text long enough to live on the heap of the string type");
}

TEST(FixedTableDeathTest, AccessOutsideTheTableOrBeforeSizingFails)
{
    Util::FixedTable<int> table(2, 2);
    EXPECT_DEATH(table.At(2, 0), "\\(x >= 0\\) && \\(x < this->width\\)");
    EXPECT_DEATH(table.At(-1, 0), "\\(x >= 0\\) && \\(x < this->width\\)");
    EXPECT_DEATH(table.At(0, 2), "y < this->height");
    // The constructor has already allocated the elements, and SetSize asserts that there are none
    // yet.
    EXPECT_DEATH(table.SetSize(1, 1), "0 == this->elements");
    Util::FixedTable<int> empty;
    EXPECT_DEATH(empty.At(0, 0), "x < this->width");
}
