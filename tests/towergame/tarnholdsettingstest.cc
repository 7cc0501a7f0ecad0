//------------------------------------------------------------------------------
//  tests/towergame/tarnholdsettingstest.cc
//
//  The settings file of the game folder: the value rule, rewrites of the
//  file and the display mode taken from it.
//------------------------------------------------------------------------------
#include "../framework/application/warningcapture.h"
#include "io/console.h"
#include "support/filesizelimit.h"
#include "support/tempfolder.h"
#include "tarnholdapp.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace
{
/// the game application with its display set-up reachable
class SettingsApp : public TarnholdApp
{
public:
    using TarnholdApp::SetupDisplayMode;
};

class TarnholdSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->folder.Enter("tarnholdsettings"));
        this->documents = this->folder.Path() / "docs";
        this->folder.SetVariable("XDG_DOCUMENTS_DIR", this->documents.c_str());
        this->console = IO::Console::Create();
        this->console->Open();
    }

    void TearDown() override
    {
        this->console->Close();
        this->console = nullptr;
    }

    /// the settings file's path
    std::filesystem::path SettingsFile() const { return this->documents / "Tarnhold/settings.cfg"; }

    /// write the settings file's bytes, then read it into the application
    void Load(const std::string& bytes)
    {
        std::filesystem::create_directories(this->documents / "Tarnhold");
        std::ofstream(this->SettingsFile(), std::ios::binary) << bytes;
        this->app.LoadSettings();
    }

    /// the settings file's bytes
    std::string FileBytes() const
    {
        // A missing file also reads as an empty string, so a test that cares about the difference
        // has to check that the file exists.
        std::ifstream in(this->SettingsFile(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TempFolder folder;
    std::filesystem::path documents;
    Ptr<IO::Console> console;
    SettingsApp app;
};

struct ValueCase
{
    const char* name;
    const char* file;
    const char* key;
    const char* value;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the namespace of
// ValueCase; without it a failing case would be printed as raw bytes.
void
PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class TarnholdSettingValueTest : public TarnholdSettingsTest, public testing::WithParamInterface<ValueCase> {};
} // namespace

TEST_P(TarnholdSettingValueTest, LastLineOfTheKeyTrimmedToItsValue)
{
    const ValueCase& c = GetParam();
    this->Load(c.file);
    EXPECT_STREQ(this->app.GetSetting(c.key).AsCharPtr(), c.value);
}

// The key is matched on its first six characters: "FullScreen = 1" answers for FullSc, and the
// value is what follows the equals sign, not "reen = 1". A value with a decimal point comes back
// without its last character, so 0.500000 gives 0.50000 and 0.5 gives "0.", while whole numbers
// such as 800 stay complete. A key without a line gives an empty string.
INSTANTIATE_TEST_SUITE_P(Cases, TarnholdSettingValueTest, testing::Values(
    ValueCase{ "missing", "ResolX = 1024\n", "ResolY", "" },
    ValueCase{ "lastLineWins", "ResolX = 1024\nResolX = 800\n", "ResolX", "800" },
    ValueCase{ "programWrittenFloat", "MusVol = 0.500000\n", "MusVol", "0.50000" },
    ValueCase{ "handWrittenFloatLosesItsDigit", "MusVol = 0.5\n", "MusVol", "0." },
    ValueCase{ "noBlanks", "FullSc=1\n", "FullSc", "1" },
    ValueCase{ "onlySixCharactersCompared", "FullScreen = 1\n", "FullSc", "1" },
    ValueCase{ "carriageReturnDropped", "ResolY = 600\r\nVeSync = 1\r\n", "ResolY", "600" },
    ValueCase{ "shortLinesIgnored", "Res\nResolX = 640\nxx\n", "ResolX", "640" }));

TEST_F(TarnholdSettingsTest, SettingRewritesTheFileAndChangesTheLineThatIsRead)
{
    this->Load("# display\nResolX = 1024\nResolX = 800\nMusVol = 0.500000\n");
    this->app.SetSetting("ResolX", "640");
    // the line that reads is the one that changes, so the change is not lost
    EXPECT_STREQ(this->app.GetSetting("ResolX").AsCharPtr(), "640");
    // Only the last ResolX line changes; the comment, the earlier ResolX and the order of the
    // lines stay.
    EXPECT_EQ(this->FileBytes(), "# display\nResolX = 1024\nResolX = 640\nMusVol = 0.500000\n");

    // a shorter file leaves no bytes of the longer one behind
    this->app.SetSetting("MusVol", "1");
    this->app.SetSetting("EffVol", "0.250000");
    EXPECT_EQ(this->FileBytes(), "# display\nResolX = 1024\nResolX = 640\nMusVol = 1\nEffVol = 0.250000\n");

    // Reading again shows that the values are on disk. The file holds 0.250000, but a read drops
    // the last digit, hence 0.25000.
    this->app.LoadSettings();
    EXPECT_STREQ(this->app.GetSetting("ResolX").AsCharPtr(), "640");
    EXPECT_STREQ(this->app.GetSetting("EffVol").AsCharPtr(), "0.25000");
}

TEST_F(TarnholdSettingsTest, AMissingFileIsCreatedEmptyAndTheDisplayTakesItsDefaults)
{
    // Neither the documents folder nor its Tarnhold folder has been made yet, so LoadSettings has
    // to create both along with the file.
    this->app.LoadSettings();
    ASSERT_TRUE(std::filesystem::exists(this->SettingsFile()));
    EXPECT_EQ(std::filesystem::file_size(this->SettingsFile()), 0u);
    EXPECT_EQ(this->app.GetGameFolder(), (this->documents / "Tarnhold").string().c_str());

    this->app.SetupDisplayMode();
    const nDisplayMode2& mode = this->app.GetDisplayMode();
    EXPECT_EQ(mode.GetType(), nDisplayMode2::Windowed);
    EXPECT_EQ(mode.GetWidth(), 1280);
    EXPECT_EQ(mode.GetHeight(), 800);
    EXPECT_FALSE(mode.GetVerticalSync());
    EXPECT_EQ(mode.GetAntiAliasSamples(), 2);
    EXPECT_STREQ(mode.GetWindowTitle().Get(), "Tarnhold Development - Tarnhold - 0.157");
}

TEST_F(TarnholdSettingsTest, DisplayModeComesFromTheSettings)
{
    // Every value differs from its default in the test above, so a setting that is ignored shows
    // up.
    this->Load("FullSc = 1\nResolX = 1024\nResolY = 768\nVeSync = 1\nAASmpl = 4\n");
    this->app.SetupDisplayMode();
    const nDisplayMode2& mode = this->app.GetDisplayMode();
    EXPECT_EQ(mode.GetType(), nDisplayMode2::Fullscreen);
    EXPECT_EQ(mode.GetWidth(), 1024);
    EXPECT_EQ(mode.GetHeight(), 768);
    EXPECT_TRUE(mode.GetVerticalSync());
    EXPECT_EQ(mode.GetAntiAliasSamples(), 4);
}

TEST_F(TarnholdSettingsTest, UnusableDisplaySettingsTakeTheirDefaultsWithAWarning)
{
    this->Load("FullSc = 2\nResolX = 0\nResolY = 70000\nAASmpl = 1\nVeSync = 1\n");
    // The refusals are reported by SetupDisplayMode, not by reading the file, so capturing can
    // start after Load.
    WarningCapture warnings;
    this->app.SetupDisplayMode();
    const nDisplayMode2& mode = this->app.GetDisplayMode();
    EXPECT_EQ(mode.GetType(), nDisplayMode2::Windowed);
    EXPECT_EQ(mode.GetWidth(), 1280);
    EXPECT_EQ(mode.GetHeight(), 800);
    EXPECT_EQ(mode.GetAntiAliasSamples(), 2);
    EXPECT_TRUE(mode.GetVerticalSync()) << "usable settings still count";
    for (const char* line : { "'FullSc = 2'", "'ResolX = 0'", "'ResolY = 70000'", "'AASmpl = 1'" })
    {
        EXPECT_NE(warnings.Text().find(line), std::string::npos) << line << " in " << warnings.Text();
    }

    // The sample count has an upper bound too: 17 falls back to 2, while 4 is accepted in the test
    // above.
    this->Load("AASmpl = 17\n");
    this->app.SetupDisplayMode();
    EXPECT_EQ(this->app.GetDisplayMode().GetAntiAliasSamples(), 2);
}

TEST_F(TarnholdSettingsTest, LinesLongerThanAnySettingAreSkippedWithAWarning)
{
    // a line of half a megabyte, one just past the limit, and usable lines around them
    const std::string huge = "ResolX = " + std::string(512 * 1024, '7');
    // 10 characters before the B's, 1024 of them and the closing 0 make 1035; the huge line has 9
    // + 524288 = 524297. These are the counts in the warnings.
    const std::string justPast = "_Name_ = 0" + std::string(1024, 'B') + "0";
    WarningCapture warnings;
    this->Load("ResolX = 1024\n" + huge + "\n" + justPast + "\nResolY = 768\n");
    EXPECT_STREQ(this->app.GetSetting("ResolX").AsCharPtr(), "1024") << "the long line does not count as the last one";
    EXPECT_STREQ(this->app.GetSetting("ResolY").AsCharPtr(), "768");
    EXPECT_STREQ(this->app.GetGuardedSetting("_Name_").AsCharPtr(), "");
    for (const char* warning : { "skipped a line of 524297 characters", "skipped a line of 1035 characters" })
    {
        EXPECT_NE(warnings.Text().find(warning), std::string::npos) << warning << " in " << warnings.Text();
    }

    // the longest line a setting can have still counts
    const std::string name(1024 - 11, 'C');
    // The line has 10 + 1013 + 1 = 1024 characters without its line break, the longest that is
    // still read.
    this->Load("_Name_ = 0" + name + "0\n");
    EXPECT_STREQ(this->app.GetGuardedSetting("_Name_").AsCharPtr(), name.c_str());
}

TEST_F(TarnholdSettingsTest, OnlyTheWholeLinesOfTheFirstMegabyteOfAHugeFileAreReadWithAWarning)
{
    const long long MiB = 1024 * 1024;
    // a sparse file of a gigabyte: settings at its start, a later ResolX far beyond the first megabyte
    {
        std::filesystem::create_directories(this->documents / "Tarnhold");
        std::ofstream out(this->SettingsFile(), std::ios::binary);
        out << "ResolX = 1024\nResolY = 600\n";
        out.seekp(512 * MiB);
        out << "\nResolX = 640\n";
    }
    // The stream is closed by now, so its text is on disk before the file grows to 1073741824
    // bytes, the size the warning names.
    std::filesystem::resize_file(this->SettingsFile(), 1024 * MiB);
    struct rusage before;
    // ru_maxrss is the highest memory use of the process so far, in kilobytes on Linux, so it is
    // read before and after LoadSettings and the growth is multiplied by 1024 to compare bytes.
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    WarningCapture warnings;
    this->app.LoadSettings();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    struct rusage after;
    getrusage(RUSAGE_SELF, &after);
    EXPECT_STREQ(this->app.GetSetting("ResolX").AsCharPtr(), "1024") << "the line beyond the first megabyte is not read";
    EXPECT_STREQ(this->app.GetSetting("ResolY").AsCharPtr(), "600");
    EXPECT_NE(warnings.Text().find("has 1073741824 bytes, read the whole lines of its first 1048576"), std::string::npos)
        << warnings.Text();
    // reading the whole file would hold a gigabyte at its peak
    EXPECT_LT((after.ru_maxrss - before.ru_maxrss) * 1024LL, 64 * MiB);
    EXPECT_LT(seconds, 5.0);

    // the line the limit cuts through after "ResolY = 7" is not read as a shorter one
    std::string bytes = "ResolY = 600\n";
    const std::string filler = std::string(99, '#') + "\n";
    while ((long long)(bytes.size() + filler.size()) < MiB - 11)
    {
        bytes += filler;
    }
    // The loop stops at 1048513 bytes, so 52 more # bring the text to MiB - 11 = 1048565. The line
    // break and the 10 characters of "ResolY = 7" then end exactly at 1048576, and "68" lies
    // beyond the limit. If the cut piece were read as a line, it would win over 600 as the last
    // ResolY.
    bytes += std::string(MiB - 11 - bytes.size(), '#') + "\nResolY = 768\n";
    this->Load(bytes);
    EXPECT_STREQ(this->app.GetSetting("ResolY").AsCharPtr(), "600");

    // a file of exactly the limit is read whole
    const std::string head = "ResolY = 600\n";
    const std::string tail = "\nResolY = 9\n";
    // 13 bytes of head, 1048551 # and 12 bytes of tail make exactly 1048576. The last ResolY
    // counts, so 9 shows that the end of the file was reached.
    this->Load(head + std::string(MiB - head.size() - tail.size(), '#') + tail);
    EXPECT_STREQ(this->app.GetSetting("ResolY").AsCharPtr(), "9");
}

TEST_F(TarnholdSettingsTest, GuardedNamesRoundTripWithoutGrowing)
{
    this->app.LoadSettings();
    // A guarded value is stored between two zeros: 01230 reads back as 123, and 00 as an empty
    // string.
    this->app.SetSetting("_Name_", "0123" "0");
    this->app.SetSetting("IPAddr", "0" "0");
    // Each round saves the name with new zeros around what was read. If a read left the old ones
    // on, 01230 would become 0012300 after one round.
    for (int run = 0; run < 2; run++)
    {
        this->app.LoadSettings();
        EXPECT_STREQ(this->app.GetGuardedSetting("_Name_").AsCharPtr(), "123");
        EXPECT_STREQ(this->app.GetGuardedSetting("IPAddr").AsCharPtr(), "");
        this->app.SetSetting("_Name_", Util::String("0") + this->app.GetGuardedSetting("_Name_") + "0");
    }
    EXPECT_STREQ(this->app.GetGuardedSetting("MusVol").AsCharPtr(), "");
    this->Load("_Name_ = 0Anna Lee0\r\n");
    EXPECT_STREQ(this->app.GetGuardedSetting("_Name_").AsCharPtr(), "Anna Lee");
}

TEST_F(TarnholdSettingsTest, ResettingTheDisplayWritesItsFiveDefaults)
{
    this->Load("ResolX = 640\nMuteAl = 1\n");
    this->app.ResetDisplaySettings();
    // ResolX is changed in its place, MuteAl is left alone, and the four keys without a line are
    // added at the end.
    EXPECT_EQ(this->FileBytes(), "ResolX = 1280\nMuteAl = 1\nFullSc = 0\nResolY = 800\nVeSync = 0\nAASmpl = 2\n");
}

TEST_F(TarnholdSettingsTest, SettingThatTheDiskRefusesKeepsTheOldFileAndTellsTheUserOnce)
{
    // the child's files may not grow past 4 KB, as on a full disk: the rewrite with a long name fails part-way
    const std::string old = "FullSc = 0\nResolX = 1280\nResolY = 800\nVeSync = 0\nAASmpl = 2\nMusVol = 0.5\n";
    this->Load(old);
    // The statement runs in a child process, so the size limit ends with it, while its work on the
    // shared folder stays for the checks below. Exit code 0 needs both calls to return false; the
    // pattern is matched against what the child prints to stderr.
    EXPECT_EXIT(
        {
            LimitFileSize(4096);
            const bool first = this->app.SetSetting("_Name_", "0" + Util::String(std::string(8000, 'A').c_str()) + "0");
            const bool second = this->app.SetSetting("EffVol", "0.25");
            _exit((first || second) ? 1 : 0);
        },
        testing::ExitedWithCode(0),
        "Your settings could not be saved to '.*settings.cfg':\ncannot write the file: File too large");
    EXPECT_EQ(this->FileBytes(), old);
    // A partly written file beside the settings would fail here. An empty folder would pass this
    // loop, but then the byte check above has already failed.
    for (const auto& entry : std::filesystem::directory_iterator(this->documents / "Tarnhold"))
    {
        EXPECT_EQ(entry.path().filename(), "settings.cfg") << "left behind";
    }
}
