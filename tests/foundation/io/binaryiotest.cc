//------------------------------------------------------------------------------
//  tests/foundation/io/binaryiotest.cc
//
//  Binary reader and writer in both byte orders, streamed and mapped, with
//  a file cross-checked by Python's struct module.
//------------------------------------------------------------------------------
#include "io/binaryreader.h"
#include "io/binarywriter.h"
#include "io/filestream.h"
#include "io/memorystream.h"
#include "support/memorystreams.h"
#include "support/python.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

namespace
{
using TestSupport::MakeStream;
using TestSupport::Content;
using TestSupport::TestMatrix;

using System::ByteOrder;

// The Python script repeats these bytes as hex text and BlobBytes as a list, so a change here
// needs the same change there. The zero inside BlobBytes shows that a blob goes by its stored size
// and does not end at a zero byte.
const unsigned char GuidBytes[16] = { 0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe,
                                      0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef };
const unsigned char BlobBytes[5] = { 1, 2, 3, 0, 255 };

/// every value kind once, in the order the checks and the Python script expect
void
WriteEveryValue(IO::BinaryWriter* writer)
{
    // The sequence is a contract with three other places: ExpectEveryValue reads in this order,
    // EveryValueSize adds up the sizes, and the Python script has the matching format and expected
    // values. A value added here must be added to all of them.
    writer->WriteChar(-5);
    writer->WriteUChar(250);
    writer->WriteShort(-12345);
    writer->WriteUShort(54321);
    writer->WriteInt(-123456789);
    writer->WriteUInt(0xdeadbeef);
    writer->WriteFloat(3.5f);
    // Stored as a 16-bit number that maps -1..1 to 0..65535: (0.5 + 1) * 32767.5 = 49151.25, cut
    // to 49151. The fraction is dropped, not rounded.
    writer->WriteFloatAsNormalizedUByte2(0.5f);
    // Here 0..1 maps to 0..65535: 0.25 * 65535 = 16383.75, cut to 16383. Rounding would give 16384
    // and fail the Python check.
    writer->WriteFloatAsUnsignedNormalizedUByte2(0.25f);
    writer->WriteDouble(-2.718281828459045);
    writer->WriteBool(true);
    writer->WriteBool(false);
    // A string is stored as a 16-bit length and its characters without a closing zero, so this
    // takes 2 + 8 bytes and the empty one below just 2.
    writer->WriteString("Tarnhold");
    writer->WriteString("");
    // Blobs and guids carry a 32-bit size in front, giving 4 + 5 and 4 + 16 bytes.
    writer->WriteBlob(Util::Blob(BlobBytes, 5));
    writer->WriteGuid(Util::Guid::FromBinary(GuidBytes, 16));
    writer->WriteFloat2(Math::float2(1.5f, -2.5f));
    writer->WriteFloat4(Math::float4(1.0f, 2.0f, 3.0f, 4.0f));
    // Only x, y and z are stored, 12 bytes. The w given here and in the next line is deliberately
    // the opposite of what the reader fills in, so a w taken from the writer would show.
    writer->WritePoint(Math::float4(5.0f, 6.0f, 7.0f, 0.0f));
    writer->WriteVector(Math::float4(8.0f, 9.0f, 10.0f, 1.0f));
    writer->WriteMatrix44(TestMatrix());
    writer->WriteRawData("RAW!", 4);
}

/// bytes WriteEveryValue produces
const int EveryValueSize = 1 + 1 + 2 + 2 + 4 + 4 + 4 + 2 + 2 + 8 + 1 + 1 + (2 + 8) + 2 + (4 + 5) + (4 + 16) + 8 + 16 + 12 + 12 + 64 + 4;

void
ExpectEveryValue(IO::BinaryReader* reader)
{
    EXPECT_EQ(reader->ReadChar(), -5);
    EXPECT_EQ(reader->ReadUChar(), 250);
    EXPECT_EQ(reader->ReadShort(), -12345);
    EXPECT_EQ(reader->ReadUShort(), 54321);
    EXPECT_EQ(reader->ReadInt(), -123456789);
    EXPECT_EQ(reader->ReadUInt(), 0xdeadbeefu);
    EXPECT_EQ(reader->ReadFloat(), 3.5f);
    // The cut fraction is not recovered: 49151 comes back as about 0.499992 and 16383 in the next
    // line as about 0.249989, so the checks compute from the stored integers instead of expecting
    // 0.5 and 0.25.
    EXPECT_FLOAT_EQ(reader->ReadFloatFromNormalizedUByte2(), (float)(49151 / 32767.5 - 1.0));
    EXPECT_FLOAT_EQ(reader->ReadFloatFromUnsignedNormalizedUByte2(), (float)(16383 / 65535.0));
    EXPECT_EQ(reader->ReadDouble(), -2.718281828459045);
    EXPECT_TRUE(reader->ReadBool());
    EXPECT_FALSE(reader->ReadBool());
    EXPECT_STREQ(reader->ReadString().AsCharPtr(), "Tarnhold");
    EXPECT_STREQ(reader->ReadString().AsCharPtr(), "");
    EXPECT_TRUE(reader->ReadBlob() == Util::Blob(BlobBytes, 5));
    EXPECT_TRUE(reader->ReadGuid() == Util::Guid::FromBinary(GuidBytes, 16));
    EXPECT_TRUE(reader->ReadFloat2() == Math::float2(1.5f, -2.5f));
    EXPECT_TRUE(reader->ReadFloat4() == Math::float4(1.0f, 2.0f, 3.0f, 4.0f));
    // The reader supplies the missing w itself: 1 for a point, 0 for a vector.
    EXPECT_TRUE(reader->ReadPoint() == Math::float4(5.0f, 6.0f, 7.0f, 1.0f));
    EXPECT_TRUE(reader->ReadVector() == Math::float4(8.0f, 9.0f, 10.0f, 0.0f));
    EXPECT_TRUE(reader->ReadMatrix44() == TestMatrix());
    char raw[4];
    reader->ReadRawData(raw, 4);
    // Raw data has no terminator, so the length must be given to build the text.
    EXPECT_EQ(std::string(raw, 4), "RAW!");
}

struct ModeCase
{
    ByteOrder::Type byteOrder;
    bool mapped;
};

std::string
ModeName(const testing::TestParamInfo<ModeCase>& info)
{
    // gtest appends this to the test name, as in "BigEndianMapped". It has to be unique per case
    // and made of letters, digits or underscores only.
    return std::string(info.param.byteOrder == ByteOrder::BigEndian ? "BigEndian" : "LittleEndian") +
           (info.param.mapped ? "Mapped" : "Streamed");
}

class BinaryRoundTripTest : public testing::TestWithParam<ModeCase> {};

/// the file's values unpacked by Python's struct module; prints OK or the first difference
const char* StructCheckScript = R"PY(
import struct, sys
path, order = sys.argv[1], {"little": "<", "big": ">"}[sys.argv[2]]
data = open(path, "rb").read()
fmt = order + "bBhHiIfHHd??H8sHI5sI16s2f4f3f3f16f4s"
if struct.calcsize(fmt) != len(data):
    print("size %d, want %d" % (len(data), struct.calcsize(fmt)))
    sys.exit(1)
v = struct.unpack(fmt, data)
expected = (-5, 250, -12345, 54321, -123456789, 0xdeadbeef, 3.5, 49151, 16383, -2.718281828459045,
            True, False, 8, b"Tarnhold", 0, 5, bytes([1, 2, 3, 0, 255]),
            16, bytes.fromhex("1032547698badcfe0123456789abcdef"),
            1.5, -2.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0,
            1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, -14.0, 15.5, -16.25,
            b"RAW!")
for i, (got, want) in enumerate(zip(v, expected)):
    if got != want:
        print("value %d: got %r, want %r" % (i, got, want))
        sys.exit(1)
print("OK")
)PY";
} // namespace

TEST_P(BinaryRoundTripTest, ReadsBackEveryValueKind)
{
    const ModeCase& c = GetParam();
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    Ptr<IO::BinaryWriter> writer = IO::BinaryWriter::Create();
    writer->SetStream(stream.get());
    writer->SetStreamByteOrder(c.byteOrder);
    writer->SetMemoryMappingEnabled(c.mapped);
    if (c.mapped)
    {
        // a mapped writer fills a stream that already has its size
        stream->SetAccessMode(IO::Stream::ReadWriteAccess);
        ASSERT_TRUE(stream->Open());
        // Mapped writing does not grow a stream but asserts at the end of the mapping, so the full
        // 189 bytes must exist before the writer opens. A streamed writer needs no such step, as
        // the stream grows with each write.
        stream->SetSize(EveryValueSize);
    }
    ASSERT_TRUE(writer->Open());
    EXPECT_EQ(writer->IsMapped(), c.mapped);
    WriteEveryValue(writer);
    writer->Close();
    // In the mapped case the test opened the stream itself, so it also closes it; the writer only
    // closes a stream that it opened.
    if (c.mapped)
    {
        stream->Close();
    }
    // Fatal, because reading back a stream of the wrong length would misplace every later value or
    // hit the end of the mapping.
    ASSERT_EQ(stream->GetSize(), EveryValueSize);

    Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
    reader->SetStream(stream.get());
    // The byte order is not recorded in the data, so the reader must be told the one the writer
    // used.
    reader->SetStreamByteOrder(c.byteOrder);
    reader->SetMemoryMappingEnabled(c.mapped);
    ASSERT_TRUE(reader->Open());
    EXPECT_EQ(reader->IsMapped(), c.mapped);
    ExpectEveryValue(reader);
    reader->Close();
}

// A round trip alone would miss a mistake that writer and reader share, so here Python unpacks the
// bytes independently. Writing is streamed in all four cases; the mapped flag affects only the
// reader at the end.
TEST_P(BinaryRoundTripTest, FileHoldsTheValuesPythonStructReads)
{
    const ModeCase& c = GetParam();
    // A writable array, because mkdtemp replaces the six X characters in place.
    char dir[] = "/tmp/binaryiotest_dir_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/values.bin";

    Ptr<IO::FileStream> stream = IO::FileStream::Create();
    stream->SetURI(IO::URI(path.c_str()));
    Ptr<IO::BinaryWriter> writer = IO::BinaryWriter::Create();
    writer->SetStream(stream.get());
    writer->SetStreamByteOrder(c.byteOrder);
    ASSERT_TRUE(writer->Open());
    WriteEveryValue(writer);
    writer->Close();
    // The writer opened the stream, so its Close closes it too. That has to happen before Python
    // opens the file, or buffered bytes could be missing from it.
    EXPECT_FALSE(stream->IsOpen());

    // The leading space separates the script's two arguments, the path and the byte order name.
    std::string order = (c.byteOrder == ByteOrder::BigEndian) ? " big" : " little";
    // The script compares the total size first and then value by value. It prints the first
    // difference, so a failure here shows which value is wrong.
    EXPECT_EQ(TestSupport::RunPython(StructCheckScript, path + order), "OK\n");

    // the file read back, mapped or streamed
    Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
    reader->SetStream(stream.get());
    reader->SetStreamByteOrder(c.byteOrder);
    reader->SetMemoryMappingEnabled(c.mapped);
    ASSERT_TRUE(reader->Open());
    EXPECT_EQ(reader->IsMapped(), c.mapped);
    ExpectEveryValue(reader);
    reader->Close();

    // The file goes first, since rmdir removes only empty folders.
    unlink(path.c_str());
    rmdir(dir);
}

INSTANTIATE_TEST_SUITE_P(Modes, BinaryRoundTripTest, testing::Values(
    ModeCase{ByteOrder::LittleEndian, false},
    ModeCase{ByteOrder::LittleEndian, true},
    ModeCase{ByteOrder::BigEndian, false},
    ModeCase{ByteOrder::BigEndian, true}), ModeName);

TEST(BinaryWriterTest, ByteOrderDecidesTheBytesOnTheStream)
{
    struct Case { ByteOrder::Type order; std::function<void(IO::BinaryWriter*)> write; std::string bytes; };
    // Expected bytes that contain zeros are given with their length, since a std::string built
    // from a plain literal would end at the first zero. In the "ab" row the literal is split
    // because "\x02ab" would be read as one long hex escape. The character constant 'TCPM' has T
    // in its highest byte with GCC and Clang, so big-endian order spells the name on the stream.
    const Case cases[] = {
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteUInt('TCPM'); }, "TCPM" },
        { ByteOrder::LittleEndian, [](IO::BinaryWriter* w) { w->WriteInt(1); }, std::string("\x01\0\0\0", 4) },
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteShort(0x0102); }, "\x01\x02" },
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteFloat(1.0f); }, std::string("\x3f\x80\0\0", 4) },
        { ByteOrder::LittleEndian, [](IO::BinaryWriter* w) { w->WriteFloat(1.0f); }, std::string("\0\0\x80\x3f", 4) },
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteDouble(2.0); }, std::string("\x40\0\0\0\0\0\0\0", 8) },
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteString("ab"); }, std::string("\0\x02" "ab", 4) },
        { ByteOrder::LittleEndian, [](IO::BinaryWriter* w) { w->WriteString(""); }, std::string("\0\0", 2) },
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteFloatAsNormalizedUByte2(-1.0f); }, std::string("\0\0", 2) },
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteFloatAsNormalizedUByte2(1.0f); }, "\xff\xff" },
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteFloatAsUnsignedNormalizedUByte2(1.0f); }, "\xff\xff" },
        { ByteOrder::BigEndian, [](IO::BinaryWriter* w) { w->WriteBool(true); }, "\x01" },
    };
    for (const Case& c : cases)
    {
        // A fresh stream for each case, so its content is exactly the bytes of one write call.
        Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
        Ptr<IO::BinaryWriter> writer = IO::BinaryWriter::Create();
        writer->SetStream(stream.get());
        writer->SetStreamByteOrder(c.order);
        ASSERT_TRUE(writer->Open());
        c.write(writer);
        writer->Close();
        EXPECT_EQ(Content(stream), c.bytes);
    }
}

TEST(BinaryReaderTest, ReadsTheFourCCAndNormalizedLimitsBack)
{
    Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
    // Ten bytes: four for the name, then the 16-bit numbers 0, 65535 and 65535. The signed reads
    // give 0 / 32767.5 - 1 = -1 and 65535 / 32767.5 - 1 = 1, and the first unsigned read uses up
    // the last two bytes.
    reader->SetStream(MakeStream(std::string("TCPM\0\0\xff\xff\xff\xff", 10)));
    reader->SetStreamByteOrder(ByteOrder::BigEndian);
    ASSERT_TRUE(reader->Open());
    EXPECT_EQ(reader->ReadUInt(), (unsigned int)'TCPM');
    EXPECT_EQ(reader->ReadFloatFromNormalizedUByte2(), -1.0f);
    EXPECT_EQ(reader->ReadFloatFromNormalizedUByte2(), 1.0f);
    EXPECT_EQ(reader->ReadFloatFromUnsignedNormalizedUByte2(), 1.0f);
    EXPECT_EQ(reader->ReadFloatFromUnsignedNormalizedUByte2(), 0.0f) << "past the end";
    reader->Close();
}

TEST(BinaryReaderTest, TypedReadsPastTheEndGiveZero)
{
    // each stream holds one byte less than the value needs, all bits set, so a partly read value shows
    struct Case { const char* name; int size; std::function<bool(IO::BinaryReader*)> readsZero; };
    // The size is what the smallest complete value takes; for "string" and "blob" that is the
    // length field alone. A point counts as zero with w = 1, because w is filled in by the reader
    // and does not come from the stream.
    const Case cases[] = {
        { "char", 1, [](IO::BinaryReader* r) { return r->ReadChar() == 0; } },
        { "uchar", 1, [](IO::BinaryReader* r) { return r->ReadUChar() == 0; } },
        { "bool", 1, [](IO::BinaryReader* r) { return !r->ReadBool(); } },
        { "short", 2, [](IO::BinaryReader* r) { return r->ReadShort() == 0; } },
        { "ushort", 2, [](IO::BinaryReader* r) { return r->ReadUShort() == 0; } },
        { "int", 4, [](IO::BinaryReader* r) { return r->ReadInt() == 0; } },
        { "uint", 4, [](IO::BinaryReader* r) { return r->ReadUInt() == 0; } },
        { "float", 4, [](IO::BinaryReader* r) { return r->ReadFloat() == 0.0f; } },
        { "double", 8, [](IO::BinaryReader* r) { return r->ReadDouble() == 0.0; } },
        { "string", 2, [](IO::BinaryReader* r) { return r->ReadString().IsEmpty(); } },
        { "blob", 4, [](IO::BinaryReader* r) { return !r->ReadBlob().IsValid(); } },
        { "float2", 8, [](IO::BinaryReader* r) { return r->ReadFloat2() == Math::float2(0.0f, 0.0f); } },
        { "float4", 16, [](IO::BinaryReader* r) { return r->ReadFloat4() == Math::float4(0.0f, 0.0f, 0.0f, 0.0f); } },
        { "point", 12, [](IO::BinaryReader* r) { return r->ReadPoint() == Math::float4(0.0f, 0.0f, 0.0f, 1.0f); } },
        { "vector", 12, [](IO::BinaryReader* r) { return r->ReadVector() == Math::float4(0.0f, 0.0f, 0.0f, 0.0f); } },
        { "matrix44", 64, [](IO::BinaryReader* r) {
              // All 16 floats must be zero, although 63 bytes would hold 15 complete ones: a value
              // made of several parts is dropped as a whole.
              Math::float4 zero(0.0f, 0.0f, 0.0f, 0.0f);
              return r->ReadMatrix44() == Math::matrix44(zero, zero, zero, zero); } },
    };
    for (const Case& c : cases)
    {
        Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
        // One byte short, so "char" gets an empty stream and "float2" seven bytes, enough for its
        // first float but not for both. No byte order is set, which makes no difference with equal
        // bytes.
        reader->SetStream(MakeStream(std::string((size_t)c.size - 1, '\xff')));
        ASSERT_TRUE(reader->Open());
        EXPECT_TRUE(c.readsZero(reader)) << c.name;
        reader->Close();
    }
}

TEST(BinaryReaderTest, StreamedReadsOfCutTextAndBlobsKeepOnlyWhatIsThere)
{
    Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
    // The length field is 0a 00, low byte first in the reader's default order, so it announces 10
    // characters. A streamed string keeps the part that is there, unlike the fixed-size values
    // above, which turn to zero.
    reader->SetStream(MakeStream(std::string("\x0a\0abc", 5)));
    ASSERT_TRUE(reader->Open());
    EXPECT_STREQ(reader->ReadString().AsCharPtr(), "abc") << "length 10, three bytes left";
    reader->Close();

    // a blob size beyond the data allocates nothing and gives an empty blob
    reader->SetStream(MakeStream(std::string("\xf0\xff\xff\xff" "abc", 7)));
    ASSERT_TRUE(reader->Open());
    // The four size bytes read as 0xfffffff0 while only three bytes follow. Unlike a cut string, a
    // cut blob gives nothing at all.
    EXPECT_FALSE(reader->ReadBlob().IsValid());
    reader->Close();

    // a text stored with a zero byte ends there
    reader->SetStream(MakeStream(std::string("\x03\0a\0b", 5)));
    // The same reader takes a new stream after each Close. Here the length is 3 and all three
    // bytes are present, but the text read back ends at the zero between 'a' and 'b'.
    ASSERT_TRUE(reader->Open());
    EXPECT_STREQ(reader->ReadString().AsCharPtr(), "a");
    reader->Close();
}

TEST(BinaryIoTest, LongestStringRoundTripsStreamedAndMapped)
{
    Util::String longest;
    // 65535 is the largest length the 16-bit field can hold; one character more is the case that
    // the death test below expects to be refused.
    longest.Set(std::string(65535, 's').c_str(), 65535);
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    Ptr<IO::BinaryWriter> writer = IO::BinaryWriter::Create();
    writer->SetStream(stream.get());
    ASSERT_TRUE(writer->Open());
    writer->WriteString(longest);
    writer->Close();
    // 65535 characters and the 2 bytes of the length field.
    EXPECT_EQ(stream->GetSize(), 65537);
    for (bool mapped : { false, true })
    {
        Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
        reader->SetStream(stream.get());
        reader->SetMemoryMappingEnabled(mapped);
        ASSERT_TRUE(reader->Open());
        EXPECT_TRUE(reader->ReadString() == longest) << "mapped " << mapped;
        reader->Close();
    }
}

TEST(BinaryReaderTest, CloseLeavesACallerOpenedStreamOpenAndMapped)
{
    Ptr<IO::MemoryStream> stream = MakeStream("abcd");
    // The test opens the stream before the reader sees it, which makes the test its owner: the
    // reader uses the open stream and leaves closing it to the test.
    stream->SetAccessMode(IO::Stream::ReadAccess);
    ASSERT_TRUE(stream->Open());
    Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
    reader->SetStream(stream.get());
    reader->SetMemoryMappingEnabled(true);
    ASSERT_TRUE(reader->Open());
    EXPECT_TRUE(reader->IsMapped());
    // The bytes 61 62 63 64 are read low byte first, so 'd' ends up in the highest byte.
    EXPECT_EQ(reader->ReadUInt(), 0x64636261u);
    reader->Close();
    // The reader gives up its own mapped state, but the stream keeps both its open state and its
    // mapping until the test closes it.
    EXPECT_FALSE(reader->IsMapped());
    EXPECT_TRUE(stream->IsOpen());
    EXPECT_TRUE(stream->IsMapped());
    stream->Close();
}

TEST(BinaryIoDeathTest, BoundsAndRangesStopWithTheirAssertions)
{
    // Called inside EXPECT_DEATH, so the reader is built in the child process and the failed
    // assertion ends only that child.
    auto mappedReader = [](const std::string& bytes) {
        Ptr<IO::BinaryReader> reader = IO::BinaryReader::Create();
        reader->SetStream(MakeStream(bytes));
        reader->SetMemoryMappingEnabled(true);
        reader->Open();
        return reader;
    };
    // The counterpart of TypedReadsPastTheEndGiveZero: a mapped reader stops with an assertion
    // where a streamed one returns zero. Three bytes are one too few for an int, as seven are for
    // a double and 63 for a matrix.
    EXPECT_DEATH(mappedReader("abc")->ReadInt(), "\\(this->mapCursor \\+ sizeof\\(int\\)\\) <= this->mapEnd");
    EXPECT_DEATH(mappedReader("abcdefg")->ReadDouble(), "\\(this->mapCursor \\+ sizeof\\(double\\)\\) <= this->mapEnd");
    // The length field itself can be read and says 5, but only three characters follow, so the
    // check on the text fails rather than the one on the field.
    EXPECT_DEATH(mappedReader(std::string("\x05\0abc", 5))->ReadString(), "\\(this->mapCursor \\+ length\\) <= this->mapEnd");
    EXPECT_DEATH(mappedReader(std::string("\xff\xff\xff\xff", 4))->ReadBlob(), "\\(this->mapCursor \\+ numBytes\\) <= this->mapEnd");
    // The data is complete here, a size of 4 and four bytes. It is refused because a guid needs
    // exactly 16.
    EXPECT_DEATH(mappedReader(std::string("\x04\0\0\0abcd", 8))->ReadGuid(), "\\(0 != ptr\\) && \\(size == sizeof\\(UUID\\)\\)");
    EXPECT_DEATH(mappedReader(std::string(63, 'm'))->ReadMatrix44(), "\\(this->mapCursor \\+ sizeof\\(Math::matrix44\\)\\) <= this->mapEnd");

    // No mapping here, so these checks concern the values passed in and not the room left in the
    // stream.
    auto streamedWriter = []() {
        Ptr<IO::BinaryWriter> writer = IO::BinaryWriter::Create();
        writer->SetStream(IO::MemoryStream::Create());
        writer->Open();
        return writer;
    };
    Util::String tooLong;
    // 65536 is 1<<16, the first length that no longer fits the 16-bit field.
    tooLong.Set(std::string(65536, 's').c_str(), 65536);
    EXPECT_DEATH(streamedWriter()->WriteString(tooLong), "s.Length\\(\\) < \\(1<<16\\)");
    // Values outside the range are refused, not clamped: 1.5 lies above the signed limit of 1, and
    // -0.5 in the next line below the unsigned limit of 0.
    EXPECT_DEATH(streamedWriter()->WriteFloatAsNormalizedUByte2(1.5f), "f >= -1.0f && f <= 1.0f");
    EXPECT_DEATH(streamedWriter()->WriteFloatAsUnsignedNormalizedUByte2(-0.5f), "f >= 0.0f && f <= 1.0f");
    EXPECT_DEATH(streamedWriter()->WriteRawData(0, 4), "\\(ptr != 0\\) && \\(numBytes > 0\\)");

    // a mapped writer on a stream of 3 bytes
    EXPECT_DEATH(
        {
            Ptr<IO::MemoryStream> stream = MakeStream("abc");
            stream->SetAccessMode(IO::Stream::ReadWriteAccess);
            stream->Open();
            Ptr<IO::BinaryWriter> writer = IO::BinaryWriter::Create();
            writer->SetStream(stream.get());
            writer->SetMemoryMappingEnabled(true);
            writer->Open();
            writer->WriteInt(1);
        },
        "\\(this->mapCursor \\+ sizeof\\(i\\)\\) <= this->mapEnd");
}
