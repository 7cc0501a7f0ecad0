//------------------------------------------------------------------------------
//  tests/foundation/io/ziptooltest.cc
//
//  Archives made by the zip tool, read through zip URIs and checked against
//  Python's zipfile.
//------------------------------------------------------------------------------
#include "support/printcapture.h"
#include "ziptestfixture.h"

namespace
{
/// an archive made by a command in the source folder, and what its entry gives
struct ZipToolCase
{
    const char* label;
    /// makes "made.zip" from "source.bin"
    const char* command;
    /// the entry's name in the archive
    const char* entry;
    /// the "pwd" of the zip URI, none when empty
    const char* password;
    /// true when the entry reads as the source, false when it does not open
    bool opens;
    /// a text the refusal prints
    const char* message;
};

class ZipPasswordTest : public ZipTest
{
protected:
    /// read an entry of the mounted archive "made" with a password
    std::string ReadEntry(const std::string& entry, const std::string& password)
    {
        IO::URI uri = this->Uri("made");
        uri.SetScheme("zip");
        std::string query = "file=" + entry + (password.empty() ? "" : "&pwd=" + password);
        uri.SetQuery(query.c_str());
        return ReadStream(this->server->CreateStream(uri));
    }

    /// true when Python's zipfile reads the entry of "made.zip" as the source
    bool PythonAgrees(const std::string& entry) const
    {
        const char* script = "import sys, zipfile\n"
                             "z = zipfile.ZipFile(sys.argv[1])\n"
                             "print(z.read(sys.argv[2], pwd=b\"pw\") == open(sys.argv[3], \"rb\").read())\n";
        std::string args = this->Path("made.zip").string() + " '" + entry + "' " + this->SourcePath().string();
        return "True\n" == TestSupport::RunPython(script, args);
    }

    std::filesystem::path SourcePath() const
    {
        return this->folder.Path() / "src" / "source.bin";
    }
};

class ZipToolTest : public ZipPasswordTest, public testing::WithParamInterface<ZipToolCase>
{
};

TEST_P(ZipToolTest, EntryReadsAsPythonReadsItOrIsRefusedWithAMessage)
{
    const ZipToolCase& c = GetParam();
    // text that deflates, with a tail that does not repeat
    const std::string source = Pattern(60000, 7) + Pattern(3000, 8);
    WriteBytes(this->SourcePath(), source);
    std::string command = std::string("cd '") + (this->folder.Path() / "src").string() + "' && " + c.command;
    ASSERT_EQ("ok\n", TestSupport::RunCommand(command + " && mv made.zip '" + this->Path("made.zip").string() + "' && echo ok"));
    ASSERT_TRUE(this->PythonAgrees(c.entry)) << c.label;

    PrintCapture capture;
    ASSERT_TRUE(this->Mount("made").isvalid()) << c.label << capture.Text();
    std::string content = this->ReadEntry(c.entry, c.password);
    if (c.opens)
    {
        EXPECT_TRUE(content == source) << c.label << ": " << content.size() << " bytes " << capture.Text();
    }
    else
    {
        EXPECT_EQ("<closed>", content) << c.label;
        EXPECT_TRUE(capture.Contains(c.message)) << c.label << ": " << capture.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, ZipToolTest, testing::Values(
    ZipToolCase{"deflated", "zip -q made.zip source.bin", "source.bin", "", true, ""},
    ZipToolCase{"encrypted deflated", "zip -q -P pw made.zip source.bin", "source.bin", "pw", true, ""},
    ZipToolCase{"encrypted stored", "zip -q -0 -P pw made.zip source.bin", "source.bin", "pw", true, ""},
    ZipToolCase{"encrypted from a pipe", "zip -q -P pw - - < source.bin > made.zip", "-", "pw", true, ""},
    ZipToolCase{"encrypted, no password", "zip -q -P pw made.zip source.bin", "source.bin", "", false,
                "'source.bin': encrypted, and no password was given"},
    ZipToolCase{"zip64 deflated", "zip -q -fz made.zip source.bin", "source.bin", "", true, ""},
    ZipToolCase{"zip64 stored", "zip -q -fz -0 made.zip source.bin", "source.bin", "", true, ""},
    ZipToolCase{"zip64 encrypted", "zip -q -fz -P pw made.zip source.bin", "source.bin", "pw", true, ""},
    ZipToolCase{"bzip2", "zip -q -Z bzip2 made.zip source.bin", "source.bin", "", false,
                "'source.bin': compressed with a method other than stored or deflated"}),
    [](const testing::TestParamInfo<ZipToolCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ZipPasswordTest, WrongPasswordFailsAtOpenOrOnTheChecksum)
{
    const std::string source = Pattern(20000, 9);
    WriteBytes(this->SourcePath(), source);
    // the check byte lets one wrong password in 256 through Open: try several
    std::string command = "cd '" + (this->folder.Path() / "src").string() + "' && zip -q -P pw '"
                          + this->Path("made.zip").string() + "' source.bin && echo ok";
    ASSERT_EQ("ok\n", TestSupport::RunCommand(command));
    ASSERT_TRUE(this->Mount("made").isvalid());
    PrintCapture capture;
    int refusedAtOpen = 0;
    for (int i = 0; i < 64; i++)
    {
        std::string content = this->ReadEntry("source.bin", "wrong" + std::to_string(i));
        EXPECT_TRUE((content == "<closed>") || content.empty()) << "password " << i << ": " << content.size() << " bytes";
        refusedAtOpen += (content == "<closed>") ? 1 : 0;
    }
    EXPECT_GT(refusedAtOpen, 0);
    EXPECT_TRUE(capture.Contains("wrong password for 'source.bin'"));
    // the right password still opens after the wrong ones
    EXPECT_TRUE(this->ReadEntry("source.bin", "pw") == source);
}
} // namespace
