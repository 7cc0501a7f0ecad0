//------------------------------------------------------------------------------
//  tests/foundation/util/bitfieldtest.cc
//------------------------------------------------------------------------------
#include "util/bitfield.h"

#include <gtest/gtest.h>

namespace
{
template<unsigned int NUMBITS>
Util::BitField<NUMBITS>
Bits(std::initializer_list<int> indices)
{
    Util::BitField<NUMBITS> field;
    for (int i : indices) field.SetBit(i);
    return field;
}
} // namespace

TEST(BitFieldTest, SetAndCombineBits)
{
    Util::BitField<64> empty;
    EXPECT_TRUE(empty.IsNull());

    Util::BitField<64> a = Bits<64>({ 0, 31, 32, 63 });
    Util::BitField<64> b = Bits<64>({ 31, 33, 63 });
    EXPECT_FALSE(a.IsNull());
    EXPECT_TRUE(a != b);
    EXPECT_TRUE((a & b) == Bits<64>({ 31, 63 }));
    EXPECT_TRUE(Util::BitField<64>::And(a, b) == Bits<64>({ 63, 31 }));
    EXPECT_TRUE((Bits<64>({ 0 }) & Bits<64>({ 32 })).IsNull());
    // bits in different words are different bits
    EXPECT_TRUE(Bits<64>({ 1 }) != Bits<64>({ 33 }));

    a.Clear();
    EXPECT_TRUE(a.IsNull());
    EXPECT_TRUE(a == empty);
}

// A bit count that is no multiple of 32 needs a partial last word; whole
// words only would put bit 39 past the end of the field.
TEST(BitFieldTest, PartialLastWordHoldsItsBits)
{
    Util::BitField<40> high = Bits<40>({ 39 });
    Util::BitField<40> low = Bits<40>({ 7 });
    EXPECT_FALSE(high.IsNull());
    EXPECT_TRUE(high != low);
    EXPECT_TRUE((high & low).IsNull());
    EXPECT_TRUE((high & Bits<40>({ 39, 7 })) == high);
}

TEST(BitFieldDeathTest, BitOutsideTheFieldStops)
{
    Util::BitField<64> field;
    EXPECT_DEATH(field.SetBit(64), "i < NUMBITS");
    EXPECT_DEATH(field.SetBit(-1), "i < NUMBITS");
}
