//------------------------------------------------------------------------------
//  tests/framework/application/commandlinetest.cc
//------------------------------------------------------------------------------
#include "application/app.h"
#include "warningcapture.h"
#include "support/commandlineapp.h"
#include "support/opencoreserver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
/// an application that always wants fullscreen
class FullscreenApp : public CommandLineApp
{
public:
    // The override is the only difference from CommandLineApp, so a fullscreen mode after a parse
    // without options can only come from this answer.
    bool GetForceFullscreen() const override
    {
        return true;
    }
};

/// what the options leave behind; the defaults are those of an empty list
struct Settings
{
    // A case names just the fields it changes, and the rest are still compared with these
    // defaults. An option that disturbs an unrelated setting therefore fails its case.
    int type = nDisplayMode2::Windowed;
    int x = 0;
    int y = 0;
    int width = 1024;
    int height = 768;
    float relSize = 1.0f;
    int samples = 0;
    bool vsync = false;
    int adapter = nDisplayMode2::Primary;
    std::string projectDirectory = "";
    std::string featureSet = "";
    std::string renderPath = "";
    std::string language = "";
    // A language is expected to extend this path: "de" gives "export:audio_de", while an empty
    // language leaves it as it is.
    std::string audioPath = "export:audio";
    // Also expected when "-audio" is the last argument and has no value after it.
    int audioRenderer = -1;
    bool d3dStats = false;
    bool lowTex = false;
    bool mipTest = false;
};

// One row of the table, filled by position. The last two members have defaults and may be left
// out, but a row that expects a warning has to spell out presetFlags first, as in {.height = 600},
// false, "-w".
struct CommandLineCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    // Non-empty lists start with "" in the place where argv has the program name, so the options
    // begin at index 1. The "Empty" case passes a count of 0.
    std::vector<const char*> args;
    Settings expected;
    /// d3dStats, lowTex and mipTest set before parsing
    bool presetFlags = false;
    /// text the parse warns with, empty when it must not warn
    std::string warning = "";
};

/// a core server for the warnings
void
PrintTo(const CommandLineCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase>
{
protected:
    // As a fixture member it is built anew for each case and outlives the application, which is
    // local to the test body.
    OpenCoreServer coreServer;
};
} // namespace

TEST_P(CommandLineTest, SetsTheDisplayModeAndSettings)
{
    const CommandLineCase& c = GetParam();
    CommandLineApp app;
    // The pointers refer to the parameter's own vector and to string literals, and both outlive
    // app.
    app.SetCmdLineArgs(Application::AppArgs((int)c.args.size(), c.args.data()));
    // Starting from true shows which flags the parse overwrites: afterwards d3dStats is expected
    // to be false and the other two still true.
    if (c.presetFlags)
    {
        app.SetD3DStats(true);
        app.SetLowTex(true);
        app.SetMipTest(true);
    }
    // Declared outside the block because the capture ends with it; the text has to be fetched
    // while the capture still exists.
    std::string warnings;
    {
        WarningCapture capture;
        app.Parse();
        warnings = capture.Text();
    }

    const Settings& e = c.expected;
    const nDisplayMode2& mode = app.GetDisplayMode();
    EXPECT_EQ(mode.GetType(), e.type);
    EXPECT_EQ(mode.GetXPos(), e.x);
    EXPECT_EQ(mode.GetYPos(), e.y);
    EXPECT_EQ(mode.GetWidth(), e.width);
    EXPECT_EQ(mode.GetHeight(), e.height);
    // Compared with a small tolerance, as the value may come from parsed text such as "0.5".
    EXPECT_FLOAT_EQ(mode.GetRelSize(), e.relSize);
    EXPECT_EQ(mode.GetAntiAliasSamples(), e.samples);
    EXPECT_EQ(mode.GetVerticalSync(), e.vsync);
    EXPECT_EQ(mode.GetAdapter(), e.adapter);
    EXPECT_EQ(app.GetProjectDirectory().Get(), e.projectDirectory);
    EXPECT_EQ(app.GetFeatureSet().Get(), e.featureSet);
    EXPECT_EQ(app.GetRenderPath().Get(), e.renderPath);
    EXPECT_EQ(app.GetLanguage().Get(), e.language);
    EXPECT_EQ(app.GetAudioPath().Get(), e.audioPath);
    EXPECT_EQ(app.GetAudioRenderer(), e.audioRenderer);
    EXPECT_EQ(app.GetD3DStats(), e.d3dStats);
    EXPECT_EQ(app.GetLowTex(), e.lowTex);
    EXPECT_EQ(app.GetMipTest(), e.mipTest);
    // An empty expectation is strict and fails on any captured text. Otherwise the option's name
    // has to occur somewhere in the text, so the wording of a warning can change freely.
    if (c.warning.empty())
    {
        EXPECT_EQ(warnings, "");
    }
    else
    {
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    }
}

// A rejected value leaves its default and does not stop the parse: "-w 0 -h 600" expects width
// 1024 and height 600, and "-aa 17 -vsync" expects 0 samples with vertical sync on. An option at
// the end without its value, as in "WidthIsLast", is expected to pass without a warning.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::Values(
    CommandLineCase{"Empty", {}, {}},
    CommandLineCase{"Fullscreen", {"", "-fullscreen"}, {.type = nDisplayMode2::Fullscreen}},
    CommandLineCase{"Window", {"", "-x", "10", "-y", "20", "-w", "800", "-h", "600", "-relsize", "0.5"},
                    {.x = 10, .y = 20, .width = 800, .height = 600, .relSize = 0.5f}},
    CommandLineCase{"WidthIsLast", {"", "-w"}, {}},
    CommandLineCase{"DeviceOptions", {"", "-aa", "4", "-vsync", "-adapter", "secondary"},
                    {.samples = 4, .vsync = true, .adapter = nDisplayMode2::Secondary}},
    // the comparison is case-sensitive
    CommandLineCase{"AdapterCapitalised", {"", "-adapter", "Secondary"}, {}},
    CommandLineCase{"Folders", {"", "-projdir", "/games/proj", "-featureset", "DX9", "-renderpath", "dx9hdr"},
                    {.projectDirectory = "/games/proj", .featureSet = "DX9", .renderPath = "dx9hdr"}},
    CommandLineCase{"Language", {"", "-language", "de"}, {.language = "de", .audioPath = "export:audio_de"}},
    CommandLineCase{"EmptyLanguage", {"", "-language", ""}, {}},
    CommandLineCase{"AudioRenderer", {"", "-audio", "2"}, {.audioRenderer = 2}},
    CommandLineCase{"AudioRendererIsLast", {"", "-audio"}, {.audioRenderer = -1}},
    CommandLineCase{"Flags", {"", "-d3dstats", "-lowtex", "-miptest"}, {.d3dStats = true, .lowTex = true, .mipTest = true}},
    // an absent -d3dstats resets the flag, absent -lowtex and -miptest keep theirs
    CommandLineCase{"FlagsSetBefore", {}, {.d3dStats = false, .lowTex = true, .mipTest = true}, true},
    // values the display mode cannot hold are ignored with a warning
    CommandLineCase{"ZeroWidth", {"", "-w", "0", "-h", "600"}, {.height = 600}, false, "-w"},
    CommandLineCase{"NegativeHeight", {"", "-h", "-1"}, {}, false, "-h"},
    CommandLineCase{"HugeWidth", {"", "-w", "70000"}, {}, false, "-w"},
    CommandLineCase{"OneSample", {"", "-aa", "1"}, {}, false, "-aa"},
    CommandLineCase{"TooManySamples", {"", "-aa", "17", "-vsync"}, {.vsync = true}, false, "-aa"}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

TEST(CommandLineDefaultsTest, SetupDisplayModeBuildsTheFrameworkDefault)
{
    // No arguments are set, so nothing overrides the defaults checked below.
    CommandLineApp app;
    app.Parse();
    const nDisplayMode2& mode = app.GetDisplayMode();
    EXPECT_STREQ(mode.GetWindowTitle().Get(), "Ostwen Labs GmbH - Corrindel - 1.0");
    EXPECT_STREQ(mode.GetIcon().Get(), "Icon");
    EXPECT_TRUE(mode.GetDialogBoxMode());
    EXPECT_EQ(mode.GetBpp(), nDisplayMode2::Bpp32);
}

TEST(CommandLineDefaultsTest, ForcedFullscreenNeedsNoOption)
{
    // The "Empty" case expects a windowed mode from CommandLineApp, which makes the forced answer
    // the cause of the different type here.
    FullscreenApp app;
    app.Parse();
    EXPECT_EQ(app.GetDisplayMode().GetType(), nDisplayMode2::Fullscreen);
}
