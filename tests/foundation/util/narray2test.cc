//------------------------------------------------------------------------------
//  tests/foundation/util/narray2test.cc
//------------------------------------------------------------------------------
#include "util/narray2.h"
#include "util/nstring.h"

#include <gtest/gtest.h>

// Checks that nArray2 addresses its elements by column and row, starts integers at zero and stops
// on bad indices or sizes. It can be sized by the constructor or by one SetSize call on an empty
// array.
TEST(Array2Test, ElementsAreAddressedByColumnAndRow)
{
    nArray2<int> a(3, 2);
    EXPECT_EQ(a.GetWidth(), 3);
    EXPECT_EQ(a.GetHeight(), 2);
    for (int y = 0; y < 2; y++)
    {
        for (int x = 0; x < 3; x++)
        {
            EXPECT_EQ(a.At(x, y), 0);
            // The value spells out row and column, so (2, 1) holds 12.
            a.At(x, y) = 10 * y + x;
        }
    }
    // row after row: (x, y) is at x + y * width
    EXPECT_EQ(&a.At(0, 1) - &a.At(0, 0), 3);
    EXPECT_EQ(a.At(2, 1), 12);
    EXPECT_EQ(a.At(1, 0), 1);

    nArray2<nString> strings;
    strings.SetSize(1, 1);
    strings.At(0, 0) = "a text long enough to live on the string heap";
    EXPECT_EQ(strings.At(0, 0), "a text long enough to live on the string heap");
}

TEST(Array2DeathTest, PreconditionsStop)
{
    nArray2<int> a(3, 2);
    // Each coordinate needs its own check: (3, 0) would give position 3, which is inside the
    // memory but belongs to (0, 1).
    EXPECT_DEATH(a.At(3, 0), "this->ValidIndex\\(x, y\\)");
    EXPECT_DEATH(a.At(0, 2), "this->ValidIndex\\(x, y\\)");
    EXPECT_DEATH(a.At(-1, 0), "this->ValidIndex\\(x, y\\)");
    EXPECT_DEATH(a.At(0, -1), "this->ValidIndex\\(x, y\\)");
    EXPECT_DEATH(a.SetSize(1, 1), "0 == this->elements");

    nArray2<int> empty;
    EXPECT_DEATH(empty.At(0, 0), "this->ValidIndex\\(x, y\\)");
    // Sizes must be positive in both directions; zero is refused just like a negative number.
    EXPECT_DEATH(empty.SetSize(0, 1), "\\(w > 0\\) && \\(h > 0\\)");
    EXPECT_DEATH(empty.SetSize(1, -1), "\\(w > 0\\) && \\(h > 0\\)");
}
