//------------------------------------------------------------------------------
//  logwritertest.cc
//------------------------------------------------------------------------------
#include "logwriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// A clock that gives the same moment on every call, so that the tests using it can compare the
// file name and the whole text exactly.
std::tm
Thursday()
{
    std::tm t = {};
    // Years count from 1900, months from 0 and weekdays from Sunday as 0, so this is Thursday, 5
    // June 2025, 14:03:09.
    t.tm_year = 2025 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 5;
    t.tm_wday = 4;
    t.tm_hour = 14;
    t.tm_min = 3;
    t.tm_sec = 9;
    return t;
}

std::string
ReadFile(const std::string& path)
{
    // A file that can't be opened reads as an empty text, which the missing folder test relies on.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LogWriterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp ? tmp : "/tmp") + "/logwriterXXXXXX";
        // mkdtemp writes the folder's name over the X's, so it needs a buffer it can change.
        this->folder = mkdtemp(pattern.data());
    }

    void TearDown() override
    {
        // The file goes first, since rmdir removes only an empty folder.
        std::remove(this->Path().c_str());
        rmdir(this->folder.c_str());
    }

    std::string Path() const
    {
        return this->folder + "/TarnholdLogFile_Thu_Jun_5_2025.txt";
    }

    std::string folder;
};

TEST_F(LogWriterTest, EachRunAddsHeaderLinesAndFooterToTheDaysFile)
{
    for (int run = 0; run < 2; run++)
    {
        LogWriter writer(this->folder.c_str(), Thursday);
        EXPECT_EQ(std::string(writer.GetFileName().Get()), this->Path());
        // The footer is written when the writer goes out of scope, so each pass makes one whole
        // session.
        writer.Write("first\nsecond");
    }
    const std::string session = "New session: Thu Jun  5 14:03:09 2025\n\n"
                                "Thu Jun  5 14:03:09 2025:: first\nsecond\n"
                                "\nEnd of session: Thu Jun  5 14:03:09 2025\n\n";
    EXPECT_EQ(ReadFile(this->Path()), session + session);
}

TEST_F(LogWriterTest, WritingIntoAMissingFolderLosesTheLineQuietly)
{
    LogWriter writer((this->folder + "/missing").c_str(), Thursday);
    writer.Write("lost");
    EXPECT_EQ(ReadFile(this->folder + "/missing/TarnholdLogFile_Thu_Jun_5_2025.txt"), "");
}

TEST(LogWriterTimeTest, TimeTextMatchesTheCLibrarysAscTime)
{
    const int days[] = { 1, 9, 10, 31 };
    for (int month = 0; month < 12; month++)
    {
        std::tm t = {};
        // Varies the fields over the years 1999 to 2032, with days and seconds of one and two
        // digits to check the padding.
        t.tm_year = 99 + month * 3;
        t.tm_mon = month;
        t.tm_mday = days[month % 4];
        t.tm_wday = month % 7;
        t.tm_hour = 23 - month;
        t.tm_min = 59;
        t.tm_sec = month;
        char expected[64];
        ASSERT_NE(asctime_r(&t, expected), nullptr);
        EXPECT_EQ(std::string(LogWriter::AscTime(t).Get()), expected);
    }
}
} // namespace
