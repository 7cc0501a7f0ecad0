//------------------------------------------------------------------------------
//  tests/foundation/util/matchpatterntest.cc
//------------------------------------------------------------------------------
#include "util/matchpattern.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Checks Util::MatchPattern against rows of text, pattern and expected result. Each row runs as
// its own parameterized test through one shared body, and PrintTo makes a failing row readable.
// The suites group the rows by pattern feature. A pattern has to cover the whole text, and letter
// case counts.
struct MatchCase
{
    const char* str;
    const char* pattern;
    bool expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// MatchCase.
void
PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << "'" << c.str << "' '" << c.pattern << "' " << (c.expected ? "match" : "no match");
}

class MatchPatternTest : public testing::TestWithParam<MatchCase> {};
} // namespace

TEST_P(MatchPatternTest, MatchesWholeText)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(Util::MatchPattern(c.str, c.pattern), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Literals, MatchPatternTest, testing::Values(
    MatchCase{"abc", "abc", true},
    MatchCase{"abc", "ab", false},
    MatchCase{"abc", "abcd", false},
    MatchCase{"texture.dds", "texture.DDS", false},
    MatchCase{"", "", true},
    MatchCase{"a", "", false}));

INSTANTIATE_TEST_SUITE_P(Wildcards, MatchPatternTest, testing::Values(
    MatchCase{"abc", "a*", true},
    MatchCase{"abc", "a?c", true},
    MatchCase{"abc", "*", true},
    MatchCase{"ab", "a??", false},
    MatchCase{"texture.dds", "*.dds", true},
    MatchCase{"texture.dds", "*.DDS", false},
    MatchCase{"texture.dds", "tex?ure.[a-e]ds", true},
    MatchCase{"xaxb", "*a*b", true},
    MatchCase{"abxbc", "a*b*c", true},
    MatchCase{"abab", "*ab", true},
    MatchCase{"aba", "*ab", false},
    MatchCase{"a", "a**", true},
    MatchCase{"HTTP/1.1", "HTTP/*", true},
    // a naive recursive star search takes exponential time on this one
    MatchCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "*a*a*a*a*a*a*a*a*a*a*a*a*b", false}));

// A star can match nothing, but a question mark or a set needs a character.
INSTANTIATE_TEST_SUITE_P(EmptyText, MatchPatternTest, testing::Values(
    MatchCase{"", "*", true},
    MatchCase{"", "***", true},
    MatchCase{"", "?", false},
    MatchCase{"", "*?", false},
    MatchCase{"", "[a]", false}));

// The ends of a range may come in either order. A set without its closing bracket fails even if it
// lists the character, as "[a" does for "a", and the dash in "[a-]" does not match a dash.
INSTANTIATE_TEST_SUITE_P(Sets, MatchPatternTest, testing::Values(
    MatchCase{"abc", "[a-c]bc", true},
    MatchCase{"abc", "[c-a]bc", true},
    MatchCase{"abc", "a[x-z]c", false},
    MatchCase{"b", "[xyb]", true},
    MatchCase{"q", "[xyb]", false},
    MatchCase{"m", "[a-cm-o]", true},
    MatchCase{"d", "[a-cm-o]", false},
    MatchCase{"ab", "[a-z]b", true},
    MatchCase{"a", "[a", false},
    MatchCase{"a", "[b-", false},
    MatchCase{"a", "[]", false},
    MatchCase{"-", "[a-]", false},
    // signed bytes: 0xff is -1, inside -128..1 but outside 1..127
    MatchCase{"\xff", "[\x80-\x01]", true},
    MatchCase{"\xff", "[\x01-\x7f]", false},
    MatchCase{"xaz", "x[a]z", true}));

// C++ source doubles each backslash, so "a\\*" is the pattern a\* and matches a literal star. A
// lone backslash at the end of a pattern makes the match fail.
INSTANTIATE_TEST_SUITE_P(Escapes, MatchPatternTest, testing::Values(
    MatchCase{"a*", "a\\*", true},
    MatchCase{"ab", "a\\*", false},
    MatchCase{"a?", "a\\?", true},
    MatchCase{"ab", "a\\?", false},
    MatchCase{"[x]", "\\[x]", true},
    MatchCase{"a\\", "a\\\\", true},
    MatchCase{"a", "a\\", false},
    MatchCase{"ab", "a\\", false}));
