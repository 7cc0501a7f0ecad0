//------------------------------------------------------------------------------
//  tests/engine/kernel/ncstringtest.cc
//------------------------------------------------------------------------------
#include "kernel/ncstring.h"
#include "memory/memory.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

// Checks the C string helpers for duplicating, bounded copying, appending and wildcard matching on
// small local buffers. The last test sits in a suite of its own because a refused append ends the
// process, which the test framework observes in a child process.
TEST(CStringTest, DuplicateIsAnIndependentCopy)
{
    const char* original = "text to copy";
    char* copy = n_strdup(original);
    EXPECT_NE(copy, original);
    EXPECT_STREQ(copy, original);
    Memory::Free(Memory::StringDataHeap, copy);
}

TEST(CStringTest, BoundedCopyAlwaysTerminates)
{
    char buf[8];
    memset(buf, 'x', sizeof(buf));
    // The limit of 4 counts the terminator: "abc" fills buf[0] to buf[2] and the zero goes to
    // buf[3], so buf[4] must keep its 'x'.
    n_strncpy2(buf, "abcdef", 4);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(buf[4], 'x');

    n_strncpy2(buf, "ab", 8);
    EXPECT_STREQ(buf, "ab");

    // a zero length has no room for the terminator; writing it would land before the buffer
    memset(buf, 'x', sizeof(buf));
    // Starting one byte in keeps a stray write at index -1 inside buf, where the comparison of all
    // eight bytes sees it.
    n_strncpy2(buf + 1, "abc", 0);
    EXPECT_EQ(std::string(buf, sizeof(buf)), std::string(8, 'x'));
}

TEST(CStringTest, AppendWithinTheBlock)
{
    char buf[8] = "abc";
    n_strcat(buf, "def", sizeof(buf));
    EXPECT_STREQ(buf, "abcdef");
}

TEST(CStringTest, MatchFollowsTheWildcardRules)
{
    struct MatchCase { const char* text; const char* pattern; bool match; };
    // A reversed range such as [c-a] matches like [a-c], and a backslash makes the star literal.
    const MatchCase cases[] = {
        { "gfxlib.xml", "*.xml", true },
        { "gfxlib.xm", "*.xml", false },
        { "a", "?", true },
        { "", "*", true },
        { "", "?", false },
        { "b", "[a-c]", true },
        { "b", "[c-a]", true },
        { "d", "[a-c]", false },
        { "*", "\\*", true },
        { "Abc", "abc", false },
    };
    for (const MatchCase& c : cases)
    {
        EXPECT_EQ(n_strmatch(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
    }
}

TEST(CStringDeathTest, AppendPastTheBlockStops)
{
    char buf[7] = "abc";
    // the text and its terminator would fill all seven bytes: refused
    EXPECT_DEATH(n_strcat(buf, "def", sizeof(buf)), "l < dest_size");
}
