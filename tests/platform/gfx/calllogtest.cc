//------------------------------------------------------------------------------
//  tests/platform/gfx/calllogtest.cc
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"

#include <gtest/gtest.h>

namespace
{
// Checks the call log at two levels: one pattern against one line, and a list of patterns against
// a whole log. Line patterns must cover the entire line, with '?' for exactly one character and
// '*' for any run, even an empty one. Matches applies such patterns in order and lets other lines
// stand between the hits.
struct LineCase
{
    const char* pattern;
    const char* line;
    bool matches;
};

class CallLogLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CallLogLineTest, MatchesWholeLineWithWildcards)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(Gfx::CallLog::MatchLine(c.pattern, c.line), c.matches) << c.pattern << " vs " << c.line;
}

// In "*a*ab" against "xaaab", the text after the first 'a' is "aab", so the second star has to
// take one more 'a' before "ab" fits.
INSTANTIATE_TEST_SUITE_P(Cases, CallLogLineTest, testing::Values(
    LineCase{"Present()", "Present()", true},
    LineCase{"Present()", "Present() ", false},
    LineCase{"Present", "Present()", false},
    LineCase{"SetTexture(?, null)", "SetTexture(3, null)", true},
    LineCase{"SetTexture(?, null)", "SetTexture(13, null)", false},
    LineCase{"Set*(*)", "SetRenderState(22, 0x2)", true},
    LineCase{"*State(22, *)", "SetRenderState(22, 0x2)", true},
    // a star must backtrack past an early partial match
    LineCase{"*a*ab", "xaaab", true},
    LineCase{"*", "", true},
    LineCase{"?", "", false}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::to_string(info.index); });

TEST(CallLogTest, MatchesOrderedSubsequence)
{
    Gfx::CallLog log;
    for (const char* line : {"BeginScene()", "Clear(0x1, 0xff000000, 1, 0)", "SetIndices(ib2)", "DrawIndexedPrimitive(4, 0, 0, 3, 0, 1)", "EndScene()", "Present()"})
    {
        log.Add(line);
    }
    EXPECT_TRUE(log.Matches({"BeginScene()", "Draw*", "Present()"}));
    EXPECT_TRUE(log.Matches({}));
    std::string why;
    EXPECT_FALSE(log.Matches({"Present()", "BeginScene()"}, &why));
    EXPECT_NE(why.find("'BeginScene()'"), std::string::npos) << why;
    // The log has one draw line and a hit uses it up, so a second equal pattern finds nothing.
    EXPECT_FALSE(log.Matches({"Draw*", "Draw*"}));
    EXPECT_EQ(log.Count("*Scene()"), 2);
}

TEST(CallLogTest, DropsLinesWhileNotKeepingThem)
{
    Gfx::CallLog log;
    EXPECT_TRUE(log.GetKeepLines());
    log.Add("BeginScene()");
    // Switching off affects later calls to Add; the line already kept must survive.
    log.SetKeepLines(false);
    log.Add("Present()");
    log.SetKeepLines(true);
    log.Add("EndScene()");
    EXPECT_EQ(log.ToString(), "BeginScene()\nEndScene()\n");
}
} // namespace
