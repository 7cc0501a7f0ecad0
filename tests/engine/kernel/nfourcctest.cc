//------------------------------------------------------------------------------
//  tests/engine/kernel/nfourcctest.cc
//------------------------------------------------------------------------------
#include "kernel/nfourcc.h"

#include <gtest/gtest.h>
#include <string>

// Converts four-character texts to 32-bit codes and back, covering byte order, the shared result
// buffer and the stop on texts of any other length.
TEST(FourCCHelperTest, FirstCharacterIsTheLowestByte)
{
    // 'a' is 0x61 and ends up in the lowest byte, 'd' is 0x64 and ends up in the highest.
    EXPECT_EQ(n_strtofourcc("abcd"), 0x64636261u);
    EXPECT_STREQ(n_fourcctostr(0x64636261u), "abcd");
    // Bytes from 0x80 up must not be sign-extended, or they would spoil the bytes above them.
    EXPECT_EQ(n_strtofourcc("\xff\x01\x80 "), 0x208001ffu);
    EXPECT_STREQ(n_fourcctostr(n_strtofourcc("NOB0")), "NOB0");

    // one static buffer: the next call overwrites the last result
    const char* first = n_fourcctostr(n_strtofourcc("wxyz"));
    const char* second = n_fourcctostr(n_strtofourcc("rstu"));
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "rstu");
}

TEST(FourCCHelperDeathTest, TextMustHaveFourCharacters)
{
    EXPECT_DEATH(n_strtofourcc(nullptr), "\nstr\n");
    EXPECT_DEATH(n_strtofourcc("abc"), "strlen\\(str\\) == 4");
    EXPECT_DEATH(n_strtofourcc("abcde"), "strlen\\(str\\) == 4");
}
