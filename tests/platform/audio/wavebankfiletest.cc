//------------------------------------------------------------------------------
//  tests/platform/audio/wavebankfiletest.cc
//
//  The wave bank reader and writer against Python's struct and wave modules,
//  dd and soxi, and the refusal of damaged banks.
//------------------------------------------------------------------------------
#include "audio/littleendian.h"
#include "audio/wavebankfile.h"
#include "audio/wavebankwriter.h"
#include "support/python.h"
#include "support/tempfolder.h"
#include "wavemaker.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace PlatformAudio;

namespace
{
using WaveMaker::MemoryReader;

/// a bank of two waves written by our writer
std::vector<uint8_t>
TwoWaveBank()
{
    // The damage cases depend on these two waves: the first is called "tone", and the second holds
    // 100 frames of 4 bytes, 400 data bytes. The checks are EXPECT because gtest's ASSERT macros
    // need a function that returns void.
    WaveBankWriter writer;
    EXPECT_TRUE(writer.AddWave("tone", WaveMaker::Sine(22050, 2205, 0.5f, 441.0f)));
    EXPECT_TRUE(writer.AddWave("stereo", WaveMaker::Make16(44100, 2, 100, [](uint32_t, uint16_t c) {
        return c ? -0.25f : 0.25f;
    })));
    return writer.Build();
}

// Gives each test a temporary folder for the files it trades with outside tools. A fatal failure
// in SetUp makes gtest skip the test body, so no test runs without its folder.
class WaveBankFileTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(this->folder.Enter("wavebankfiletest")); }

    std::string Path(const char* name) const { return (this->folder.Path() / name).string(); }

    TempFolder folder;
};
} // namespace

TEST_F(WaveBankFileTest, ReadsABankBuiltByPythonStructAndWave)
{
    // Builds the bank without our writer: a 16-byte header, then 72-byte entries of a 64-byte
    // name, an offset and a size. With two entries the first block starts at 16 + 2 * 72 = 160, so
    // the reader must also take blocks that are not on a 2 KiB boundary. Sample bytes count up
    // from 0, which lets byte 5 of "wide" prove its data offset.
    std::string script =
        "import io, struct, sys, wave\n"
        "def tone(rate, ch, width, frames):\n"
        "    b = io.BytesIO(); w = wave.open(b, \"wb\"); w.setnchannels(ch); w.setsampwidth(width)\n"
        "    w.setframerate(rate); w.writeframes(bytes(range(256)) * (frames * ch * width // 256) + bytes(frames * ch * width % 256)); w.close()\n"
        "    return b.getvalue()\n"
        "waves = [(b\"low\", tone(8000, 1, 1, 800)), (b\"wide\", tone(48000, 6, 2, 480))]\n"
        "table = 16; data = table + 72 * len(waves); out = bytearray(data)\n"
        "struct.pack_into(\"<4sIII\", out, 0, b\"TWVB\", 1, len(waves), table)\n"
        "for i, (name, blob) in enumerate(waves):\n"
        "    struct.pack_into(\"<64sII\", out, table + 72 * i, name, len(out), len(blob)); out += blob\n"
        "open(sys.argv[1], \"wb\").write(out)\n";
    int status = -1;
    // The shell gets the script in single quotes, so the Python text must hold double quotes only.
    TestSupport::RunCommand("python3 -c '" + script + "' " + this->Path("py.xwb"), &status);
    ASSERT_EQ(status, 0);
    std::vector<uint8_t> bytes = WaveMaker::ReadFile(this->Path("py.xwb"));

    WaveBankFile bank;
    ASSERT_TRUE(bank.Parse(MemoryReader(bytes), bytes.size()));
    ASSERT_EQ(bank.GetEntries().size(), 2u);
    const RiffWave& low = bank.GetEntries()[0].wave;
    EXPECT_EQ(bank.GetEntries()[0].name, "low");
    EXPECT_EQ(low.sampleRate, 8000u);
    EXPECT_EQ(low.channels, 1);
    EXPECT_EQ(low.bitsPerSample, 8);
    EXPECT_EQ(low.NumFrames(), 800u);
    const RiffWave& wide = bank.GetEntries()[1].wave;
    EXPECT_EQ(wide.sampleRate, 48000u);
    EXPECT_EQ(wide.channels, 6);
    EXPECT_EQ(wide.NumFrames(), 480u);
    EXPECT_EQ(bytes[wide.dataOffset + 5], 5) << "data starts at the first sample byte";
    EXPECT_EQ(bank.FindEntry("wide"), 1);
    EXPECT_EQ(bank.FindEntry("none"), -1);
}

TEST_F(WaveBankFileTest, WrittenEntryCutOutWithDdReadsInPythonWaveAndSoxi)
{
    std::vector<uint8_t> bytes = TwoWaveBank();
    ASSERT_TRUE(WaveMaker::WriteFile(this->Path("ours.xwb"), bytes));
    WaveBankFile bank;
    ASSERT_TRUE(bank.Parse(MemoryReader(bytes), bytes.size()));

    // Offset and size of the second entry are read straight from the table instead of from the
    // parsed bank, so the tools judge the written bytes and not our reader's view of them.
    const uint8_t* entry = &bytes[WaveBankFile::HeaderSize + WaveBankFile::EntrySize];
    uint32_t offset = ReadU32(entry + WaveBankFile::NameSize);
    uint32_t size = ReadU32(entry + WaveBankFile::NameSize + 4);
    EXPECT_EQ(offset % 2048, 0u) << "blocks start on a 2 KiB boundary";
    int status = -1;
    // With a block size of 1, dd counts skip and count in bytes, so the cut file is exactly the
    // entry's block.
    TestSupport::RunCommand("dd if=" + this->Path("ours.xwb") + " of=" + this->Path("cut.wav") +
                                " bs=1 skip=" + std::to_string(offset) + " count=" + std::to_string(size) +
                                " status=none",
                            &status);
    ASSERT_EQ(status, 0);

    std::string py = TestSupport::RunPython(
        "import sys, wave; w = wave.open(sys.argv[1]); print(w.getframerate(), w.getnchannels(), w.getnframes())",
        this->Path("cut.wav"));
    EXPECT_EQ(py, "44100 2 100\n");
    std::string sox = TestSupport::RunCommand("soxi -r " + this->Path("cut.wav") + " && soxi -c " +
                                              this->Path("cut.wav") + " && soxi -s " + this->Path("cut.wav"));
    EXPECT_EQ(sox, "44100\n2\n100\n");
}

TEST(WaveBankWriterTest, RefusesBadNamesAndWaves)
{
    WaveBankWriter writer;
    std::vector<uint8_t> tone = WaveMaker::Sine(8000, 8, 0.5f, 100.0f);
    EXPECT_TRUE(writer.AddWave("a", tone));
    EXPECT_FALSE(writer.AddWave("a", tone)) << "a taken name";
    EXPECT_FALSE(writer.AddWave("", tone));
    EXPECT_FALSE(writer.AddWave(std::string(64, 'x'), tone)) << "no room for the terminating NUL";
    // The wave is 44 header bytes and 16 sample bytes. Cutting it at 30 ends it inside the format
    // chunk, which runs to byte 36.
    std::vector<uint8_t> notWave(tone.begin(), tone.begin() + 30);
    EXPECT_FALSE(writer.AddWave("b", notWave));
}

// One way to spoil a valid bank. The damage edits the bytes in place and may also shorten them;
// the text names the case when the check fails.
struct DamageCase
{
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
};

class WaveBankDamageTest : public testing::TestWithParam<DamageCase> {};

// Each case starts from a fresh bank, so damage does not add up. Several cases spoil the second
// entry while the first is still good; the empty list shows that a refused Parse keeps no entry it
// had already accepted.
TEST_P(WaveBankDamageTest, RefusesTheBank)
{
    std::vector<uint8_t> bytes = TwoWaveBank();
    GetParam().damage(bytes);
    WaveBankFile bank;
    EXPECT_FALSE(bank.Parse(MemoryReader(bytes), bytes.size())) << GetParam().what;
    EXPECT_TRUE(bank.GetEntries().empty());
}

namespace
{
// Table entries as our writer lays them out, straight after the header. The cases patch fields at
// these offsets without parsing the bank first.
constexpr uint32_t Entry0 = WaveBankFile::HeaderSize;
constexpr uint32_t Entry1 = WaveBankFile::HeaderSize + WaveBankFile::EntrySize;

/// the absolute offset of the second wave's block
uint32_t
Block1(const std::vector<uint8_t>& b)
{
    // Takes the offset from the table, so it holds only while the second entry's offset field is
    // intact.
    return ReadU32(&b[Entry1 + WaveBankFile::NameSize]);
}
} // namespace

// Several values aim at 32-bit arithmetic or sit just past a limit. A count of 0x7FFFFFFF times 72
// bytes wraps in 32 bits, and offset 0xFFFFFFF0 plus the block's 444 bytes wraps to 428, inside
// the file. The moved table has 100 bytes left where two entries need 144. A data length of 398 is
// no multiple of the 4-byte frame. Copying 5 bytes of "tone" includes its NUL, while 64 times 'n'
// leaves no NUL in the name field.
INSTANTIATE_TEST_SUITE_P(Cases, WaveBankDamageTest, testing::Values(
    DamageCase{"truncated header", [](std::vector<uint8_t>& b) { b.resize(12); }},
    DamageCase{"wrong magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
    DamageCase{"wrong version", [](std::vector<uint8_t>& b) { WriteU32(&b[4], 2); }},
    DamageCase{"count beyond the file", [](std::vector<uint8_t>& b) { WriteU32(&b[8], 0x7FFFFFFF); }},
    DamageCase{"table past the end", [](std::vector<uint8_t>& b) { WriteU32(&b[12], (uint32_t)b.size() - 100); }},
    DamageCase{"offset past the end", [](std::vector<uint8_t>& b) { WriteU32(&b[Entry1 + 64], 0xFFFFFFF0u); }},
    DamageCase{"size past the end", [](std::vector<uint8_t>& b) { WriteU32(&b[Entry1 + 68], (uint32_t)b.size()); }},
    DamageCase{"block cut by the file's end", [](std::vector<uint8_t>& b) { b.resize(b.size() - 10); }},
    DamageCase{"bad RIFF size", [](std::vector<uint8_t>& b) { WriteU32(&b[Block1(b) + 4], 0x00FFFFFF); }},
    DamageCase{"chunk beyond the RIFF", [](std::vector<uint8_t>& b) { WriteU32(&b[Block1(b) + 40], 0x00FFFFFF); }},
    DamageCase{"odd data length", [](std::vector<uint8_t>& b) { WriteU32(&b[Block1(b) + 40], 398); }},
    DamageCase{"float format", [](std::vector<uint8_t>& b) { WriteU16(&b[Block1(b) + 20], 3); }},
    DamageCase{"nine channels", [](std::vector<uint8_t>& b) { WriteU16(&b[Block1(b) + 22], 9); }},
    DamageCase{"rate too low", [](std::vector<uint8_t>& b) { WriteU32(&b[Block1(b) + 24], 7999); }},
    DamageCase{"24-bit samples", [](std::vector<uint8_t>& b) { WriteU16(&b[Block1(b) + 34], 24); }},
    DamageCase{"duplicate name", [](std::vector<uint8_t>& b) { memcpy(&b[Entry1], "tone", 5); }},
    DamageCase{"unterminated name", [](std::vector<uint8_t>& b) { memset(&b[Entry0], 'n', 64); }},
    DamageCase{"empty name", [](std::vector<uint8_t>& b) { b[Entry0] = 0; }}));
