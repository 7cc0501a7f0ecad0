//------------------------------------------------------------------------------
//  tests/framework/application/appargstest.cc
//------------------------------------------------------------------------------
#include "application/appargs.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// One row of the table. index is the position FindArg reports, where 0 also means not found. The
// three value fields hold either what is read from the entry after the option or the fallback the
// test passes in.
struct ArgsCase
{
    // Becomes the suffix of the generated test name, so it must be unique among the rows and hold
    // letters and digits only.
    const char* name;
    std::vector<const char*> args;
    const char* option;
    int index;
    const char* stringValue;
    int intValue;
    float floatValue;
};

// gtest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of its raw bytes.
void
PrintTo(const ArgsCase& c, std::ostream* os)
{
    *os << c.name;
}

class AppArgsTest : public testing::TestWithParam<ArgsCase>
{
};
} // namespace

TEST_P(AppArgsTest, FindsOptionsAndReadsTheEntryAfterThem)
{
    const ArgsCase& c = GetParam();
    Application::AppArgs args((int)c.args.size(), c.args.data());
    EXPECT_EQ(args.FindArg(c.option), c.index);
    EXPECT_EQ(args.HasArg(c.option), c.index > 0);
    EXPECT_EQ(args.GetBoolArg(c.option), c.index > 0);
    EXPECT_STREQ(args.GetStringArg(c.option, "dflt").Get(), c.stringValue);
    // The fallbacks -7 and -7.5 differ from the 0 that unreadable text gives: "wide" yields 0
    // because an entry is there, while an option in last place yields -7.
    EXPECT_EQ(args.GetIntArg(c.option, -7), c.intValue);
    EXPECT_FLOAT_EQ(args.GetFloatArg(c.option, -7.5f), c.floatValue);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppArgsTest, testing::Values(
    ArgsCase{"Empty", {}, "-w", 0, "dflt", -7, -7.5f},
    ArgsCase{"Number", {"", "-w", "800"}, "-w", 1, "800", 800, 800.0f},
    ArgsCase{"FirstOfTwo", {"", "-w", "800", "-w", "900"}, "-w", 1, "800", 800, 800.0f},
    ArgsCase{"OptionIsLast", {"", "-x", "3", "-w"}, "-w", 3, "dflt", -7, -7.5f},
    // entry 0 is the placeholder: a match there reads as absent
    ArgsCase{"PlaceholderIsNoOption", {"-w", "800"}, "-w", 0, "dflt", -7, -7.5f},
    ArgsCase{"CaseCounts", {"", "-W", "800"}, "-w", 0, "dflt", -7, -7.5f},
    ArgsCase{"LeadingBlanksAndTrailingText", {"", "-relsize", "  1.5x"}, "-relsize", 1, "  1.5x", 1, 1.5f},
    ArgsCase{"NoNumber", {"", "-w", "wide"}, "-w", 1, "wide", 0, 0.0f},
    ArgsCase{"Negative", {"", "-x", "-20"}, "-x", 1, "-20", -20, -20.0f},
    ArgsCase{"EmptyEntry", {"", "-language", ""}, "-language", 1, "", 0, 0.0f}),
    [](const testing::TestParamInfo<ArgsCase>& info) { return std::string(info.param.name); });
