//------------------------------------------------------------------------------
//  tests/foundation/util/fourcctest.cc
//------------------------------------------------------------------------------
#include "util/fourcc.h"
#include "util/string.h"

#include <gtest/gtest.h>

// Checks how Util::FourCC converts between character literals, unsigned integers and
// four-character strings, and how it compares. Zero is the invalid code, which a
// default-constructed object holds and which has no text form.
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
    // Read as signed numbers, 0x80000000 would be negative and sort below 0x7FFFFFFF.
    Util::FourCC low(0x7FFFFFFF);
    Util::FourCC high(0x80000000);
    EXPECT_LT(low, high);
    EXPECT_GT(high, low);
    EXPECT_NE(low, high);
    Util::FourCC code;
    code.SetFromUInt(0x80000000);
    EXPECT_EQ(code, high);
}

TEST(FourCCTest, TextRoundTrips)
{
    EXPECT_STREQ(Util::FourCC(0x54524544).AsString().AsCharPtr(), "TRED");
    EXPECT_EQ(Util::FourCC::FromString("CORS"), Util::FourCC('CORS'));
    // Bytes from 0x80 up would be sign-extended where char is signed and spoil the higher bytes
    // unless masked. None of the values contains a zero byte, which would end a C string early.
    for (uint32_t value : { 0x434F5253u, 0x01020304u, 0x80FF7F20u, 0xFFFFFFFFu })
    {
        Util::FourCC code(value);
        Util::String text = code.AsString();
        EXPECT_EQ(text.Length(), 4);
        Util::FourCC back;
        back.SetFromString(text);
        EXPECT_EQ(back.AsUInt(), value);
    }
}

TEST(FourCCDeathTest, InvalidConversionsFailAssertions)
{
    EXPECT_DEATH(Util::FourCC().AsString(), "0 != f.fourCC");
    EXPECT_DEATH(Util::FourCC::FromString("ABC"), "str.Length\\(\\) == 4");
}
