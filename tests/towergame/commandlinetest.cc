//------------------------------------------------------------------------------
//  tests/towergame/commandlinetest.cc
//------------------------------------------------------------------------------
#include "commandline.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Checks how CommandLine splits a text into arguments, with a table of texts and expected
// arguments and a separate test of the upper limit. Index 0 holds the placeholder "invalid", so
// expected argument i is found at i + 1.
struct SplitCase
{
    const char* name;
    std::string text;
    std::vector<std::string> args;
};

void
PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<SplitCase> {};

/// 70 words "w0" … "w69"
std::string
SeventyWords()
{
    std::string text;
    for (int i = 0; i < 70; i++)
    {
        text += "w" + std::to_string(i) + " ";
    }
    return text;
}
} // namespace

TEST_P(CommandLineTest, SplitsIntoArgumentsAfterThePlaceholder)
{
    const SplitCase& c = GetParam();
    CommandLine commandLine(c.text.c_str());
    // ASSERT stops the test on a wrong count, so the loop cannot index past the arguments.
    ASSERT_EQ(commandLine.GetArgCount(), (int)c.args.size() + 1);
    EXPECT_STREQ(commandLine.GetArgs()[0], "invalid");
    for (size_t i = 0; i < c.args.size(); i++)
    {
        EXPECT_STREQ(commandLine.GetArgs()[i + 1], c.args[i].c_str()) << "argument " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::Values(
    SplitCase{ "empty", "", {} },
    SplitCase{ "quotedWords", "first \"two words\" last", { "first", "two words", "last" } },
    SplitCase{ "emptyQuotes", "a \"\" b", { "a", "", "b" } },
    SplitCase{ "unclosedQuote", "\"a b", { "a", "b" } },
    SplitCase{ "tabsSeparate", "a\tb", { "a", "b" } },
    SplitCase{ "oneTrailingBlank", "a ", { "a" } },
    SplitCase{ "twoTrailingBlanks", "a  ", { "a", "" } },
    SplitCase{ "lineEndAfterSeparator", "a\r\nb", { "a", "", "b" } }));

TEST(CommandLineLimit, ArgumentsBeyondTheSixtyThirdAreIgnored)
{
    // The temporary string is gone after this statement, so the checks below also need CommandLine
    // to keep its own copy of the text.
    CommandLine commandLine(SeventyWords().c_str());
    ASSERT_EQ(commandLine.GetArgCount(), CommandLine::MaxArgs);
    // The placeholder shifts the words by one: "w0" is at 1, so index 63 holds "w62".
    EXPECT_STREQ(commandLine.GetArgs()[63], "w62");
}
