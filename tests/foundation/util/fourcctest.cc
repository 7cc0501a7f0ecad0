//------------------------------------------------------------------------------
//  tests/foundation/util/fourcctest.cc
//------------------------------------------------------------------------------
#include "util/fourcc.h"

#include <gtest/gtest.h>

TEST(FourCCTest, FirstCharacterIsTheMostSignificantByte)
{
    Util::FourCC code('CORS');
    EXPECT_EQ(code.AsUInt(), 0x434F5253u);
    EXPECT_TRUE(code.IsValid());
    EXPECT_FALSE(Util::FourCC().IsValid());
    EXPECT_EQ(Util::FourCC(0x434F5253), code);
}

TEST(FourCCTest, ComparesAsUnsignedValues)
{
    Util::FourCC low(0x7FFFFFFF);
    Util::FourCC high(0x80000000);
    EXPECT_LT(low, high);
    EXPECT_GT(high, low);
    EXPECT_NE(low, high);
    Util::FourCC code;
    code.SetFromUInt(0x80000000);
    EXPECT_EQ(code, high);
}
