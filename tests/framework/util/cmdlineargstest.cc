//------------------------------------------------------------------------------
//  tests/framework/util/cmdlineargstest.cc
//
//  Command lines of a name and name/value pairs, their typed getters, and
//  the two ways of reporting a fault: fatal for our own data, printed for
//  lines from outside.
//------------------------------------------------------------------------------
#include "support/printcapture.h"
#include "util/cmdlineargs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Parses command lines and compares what comes out with tables of expected names, pairs and typed
// values. The parameterised test takes one LineCase at a time, collects the parsed pairs by index
// and checks that the error text is printed exactly when the line is invalid. The remaining tests
// read values through the typed getters, first on good data, then in PrintErrors mode, where a
// fault yields an empty value, and last in the default mode, where the same faults end the
// process.
struct LineCase
{
    const char* line;
    bool valid;
    const char* name;
    Pairs pairs;
};

// GoogleTest finds this overload through the argument's namespace and shows the command line for a
// failing case instead of a dump of the struct's bytes.
void
PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.line;
}

// Reading by index keeps repeated names apart; a lookup by name would return the first pair each
// time.
Pairs
PairsOf(const CmdLineArgs& args)
{
    Pairs pairs;
    for (int i = 0; i < args.GetNumArgs(); i++)
    {
        pairs.emplace_back(args.GetArgName(i).Get(), args.GetStringArg(i).Get());
    }
    return pairs;
}
} // namespace

class CmdLineArgsLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CmdLineArgsLineTest, SplitsIntoNameAndPairs)
{
    const LineCase& c = GetParam();
    PrintCapture prints;
    // PrintErrors is needed because the table holds invalid lines, which would end the test
    // process in the default mode. The capture above has to exist before the constructor parses
    // the line.
    CmdLineArgs args(c.line, CmdLineArgs::PrintErrors);
    EXPECT_EQ(args.IsValid(), c.valid);
    // The raw line is kept even when parsing fails, while the name and the pairs stay empty.
    EXPECT_EQ(std::string(args.GetCmdLine().Get()), c.line);
    EXPECT_EQ(std::string(args.GetCmdName().Get()), c.name);
    EXPECT_EQ(PairsOf(args), c.pairs);
    EXPECT_EQ(prints.Contains("CmdLineArgs::Parse(): invalid command line"), !c.valid);
}

// A line is valid when it splits into a name plus an even number of tokens. "cmd a 1 b" has three
// after the name and fails; the empty quotes in a="" count as a token, so that line passes.
// Separators in a row act as one.
INSTANTIATE_TEST_SUITE_P(Cases, CmdLineArgsLineTest, testing::Values(
    LineCase{ "togglepause", true, "togglepause", {} },
    LineCase{ "cmd a 1 b", false, "", {} },
    LineCase{ "cmd a =", false, "", {} },
    LineCase{ "cmd a=\"\"", true, "cmd", { { "a", "" } } },
    LineCase{ "cmd a = 1\tb=\n2", true, "cmd", { { "a", "1" }, { "b", "2" } } },
    LineCase{ "cmd title=\"x = y  z\" n=1", true, "cmd", { { "title", "x = y  z" }, { "n", "1" } } },
    // an unclosed quote: the value starts after it and ends at the next separator
    LineCase{ "cmd a=\"open b=2", true, "cmd", { { "a", "open" }, { "b", "2" } } },
    // a lone quote at the end makes no token
    LineCase{ "cmd a=\"", false, "", {} },
    // letters right after a closing quote start a token of their own
    LineCase{ "cmd a=\"x\"yz", false, "", {} },
    // only blank, tab, line feed and "=" separate: the carriage return stays
    LineCase{ "cmd a=1\r\n", true, "cmd", { { "a", "1\r" } } },
    LineCase{ "", false, "", {} },
    LineCase{ " = \t", false, "", {} }));

TEST(CmdLineArgsTest, TypedGettersReadValuesByNameAndIndex)
{
    // Commas do not split the line, so 1,2,3 needs no quotes, while "1, 2, 3" does because of its
    // blanks.
    CmdLineArgs args("cmd n=12ab z=ab neg=-7 big=99999999999 f=2.5x "
                     "v=1,2,3 q=\"1, 2, 3\" v4=1,2,3,4 n=5 "
                     "m=\"1 0 0 0 0 1 0 0 0 0 1 0 7 8 9 1\"");
    ASSERT_TRUE(args.IsValid());
    EXPECT_EQ(args.GetIntArg("n"), 12) << "the first pair of a repeated name";
    // Indices count pairs from 0 without the command name, so the second n, the ninth pair, is 8.
    EXPECT_EQ(args.GetIntArg(8), 5) << "the later pair by index";
    EXPECT_EQ(args.FindArg("n"), 0);
    // Number parsing stops at the first character that does not fit: 12ab gives 12, and ab, with
    // no digits at all, gives 0.
    EXPECT_EQ(args.GetIntArg("z"), 0);
    EXPECT_EQ(args.GetIntArg("neg"), -7);
    // A value beyond the int range is clamped rather than wrapped.
    EXPECT_EQ(args.GetIntArg("big"), INT_MAX);
    EXPECT_FLOAT_EQ(args.GetFloatArg("f"), 2.5f);
    EXPECT_TRUE(args.HasArg("v4"));
    EXPECT_FALSE(args.HasArg("V4"));
    for (const char* name : { "v", "q" })
    {
        EXPECT_TRUE(args.GetVector3Arg(name).IsEqual(vector3(1.0f, 2.0f, 3.0f), 0.0f)) << name;
    }
    vector4 v4 = args.GetVector4Arg("v4");
    EXPECT_EQ(std::vector<float>({ v4.x, v4.y, v4.z, v4.w }), std::vector<float>({ 1.0f, 2.0f, 3.0f, 4.0f }));
    // The sixteen numbers fill the matrix row by row, so the position is read from the fourth row,
    // 7 8 9, and m[1][1] is the sixth number.
    matrix44 m = args.GetMatrix44Arg("m");
    EXPECT_TRUE(m.GetPosition().IsEqual(vector3(7.0f, 8.0f, 9.0f), 0.0f));
    EXPECT_EQ(m.m[1][1], 1.0f);
}

TEST(CmdLineArgsTest, BoolsAreTheSixWordsInAnyCase)
{
    CmdLineArgs args("cmd a=YES b=oN c=True d=no e=OFF f=fAlSe");
    std::vector<bool> values;
    for (int i = 0; i < args.GetNumArgs(); i++)
    {
        values.push_back(args.GetBoolArg(args.GetArgName(i)));
    }
    EXPECT_EQ(values, std::vector<bool>({ true, true, true, false, false, false }));
}

TEST(CmdLineArgsTest, PrintedErrorsLeaveMissingAndUnreadableArgumentsEmpty)
{
    PrintCapture prints;
    // The mode given here also governs the getters called later, not just the parsing.
    CmdLineArgs args("cmd a=maybe v=1,2 s=x", CmdLineArgs::PrintErrors);
    EXPECT_EQ(args.FindArg("x"), InvalidIndex);
    EXPECT_TRUE(prints.Contains("CmdLine: arg 'x' not found in line 'cmd a=maybe v=1,2 s=x'!"));
    EXPECT_EQ(std::string(args.GetStringArg("x").Get()), "");
    EXPECT_EQ(args.GetIntArg("x"), 0);
    // "maybe" is none of the accepted words, so the result falls back to false and the fault is
    // only printed.
    EXPECT_FALSE(args.GetBoolArg("a"));
    EXPECT_TRUE(prints.Contains("Invalid string value for bool!"));
    EXPECT_TRUE(args.GetVector3Arg("v").IsEqual(vector3(), 0.0f));
    EXPECT_EQ(args.GetMatrix44Arg("s"), matrix44());
    EXPECT_TRUE(prints.Contains("CmdLine: arg 'v' in line 'cmd a=maybe v=1,2 s=x' is not 3 numbers!"));
}

TEST(CmdLineArgsDeathTest, OwnDataFaultsAreFatal)
{
    PrintCapture prints;
    // EXPECT_DEATH runs its statement in a child process and matches the text as a regular
    // expression, hence the escaped parentheses. The parent lives on, so args below can serve
    // several checks.
    EXPECT_DEATH(CmdLineArgs("cmd a"), "CmdLineArgs::Parse\\(\\): invalid command line cmd a\n"
                                       "\\(must be command name, followed by name/value pairs!");
    CmdLineArgs args("cmd a=maybe v=1,2");
    EXPECT_DEATH(args.GetIntArg("x"), "CmdLine: arg 'x' not found in line 'cmd a=maybe v=1,2'!");
    // An empty name breaks a precondition and stops at an assertion, unlike a name that is merely
    // not found.
    EXPECT_DEATH(args.FindArg(""), "name.IsValid\\(\\)");
    EXPECT_DEATH(args.GetBoolArg("a"), "Invalid string value for bool!");
    EXPECT_DEATH(args.GetVector3Arg("v"), "tokens.Size\\(\\) == 3");
}
