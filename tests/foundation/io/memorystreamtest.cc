//------------------------------------------------------------------------------
//  tests/foundation/io/memorystreamtest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/memorystream.h"

#include <gtest/gtest.h>
#include <climits>
#include <string>
#include <vector>

using IO::Stream;

namespace
{
// Returns a new, empty stream opened in the given mode. EXPECT_TRUE is used because ASSERT_TRUE
// cannot stand in a function that returns a value, so a failed Open() is reported but the stream
// is still returned.
Ptr<IO::MemoryStream>
OpenStream(Stream::AccessMode mode)
{
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    stream->SetAccessMode(mode);
    EXPECT_TRUE(stream->Open());
    return stream;
}

// Reads from the current position, not from the start, until Read returns 0. The 7 byte buffer
// forces several reads: 18 bytes arrive as 7, 7 and 4.
std::string
ReadAll(const Ptr<IO::MemoryStream>& stream)
{
    std::string content;
    char buf[7];
    for (Stream::Size n = stream->Read(buf, sizeof(buf)); n > 0; n = stream->Read(buf, sizeof(buf)))
    {
        content.append(buf, (size_t)n);
    }
    return content;
}

struct GrowthCase
{
    // Byte counts of successive writes to one stream.
    std::vector<int> writes;
    // Expected capacity after the write of the same index, so both lists need the same length.
    std::vector<int> capacities;
};

// GoogleTest finds this overload through the namespace of GrowthCase and uses it to describe the
// parameter; otherwise it would dump the raw bytes of the struct.
void
PrintTo(const GrowthCase& c, std::ostream* os)
{
    *os << "writes";
    for (int w : c.writes) *os << ' ' << w;
}

class MemoryStreamGrowthTest : public testing::TestWithParam<GrowthCase> {};
} // namespace

TEST_P(MemoryStreamGrowthTest, GrowsByHalfOrToTheNeededSizeAndAtLeastSixteen)
{
    const GrowthCase& c = GetParam();
    Ptr<IO::MemoryStream> stream = OpenStream(Stream::WriteAccess);
    std::string written;
    for (size_t i = 0; i < c.writes.size(); i++)
    {
        // Write i repeats its own letter ('a', 'b', 'c'), so content lost or moved when the buffer
        // grows shows in the final comparison.
        std::string bytes((size_t)c.writes[i], (char)('a' + i));
        stream->Write(bytes.data(), c.writes[i]);
        written += bytes;
        EXPECT_EQ(stream->GetCapacity(), c.capacities[i]) << "after write " << i;
    }
    EXPECT_EQ(stream->GetSize(), (int)written.size());
    // A stream opened for writing alone refuses Read, so it is closed and reopened with read
    // access, which also puts the position at the start.
    stream->Close();
    stream->SetAccessMode(Stream::ReadAccess);
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(ReadAll(stream), written);
}

// When the content no longer fits, the new capacity is the largest of the needed size, one and a
// half times the old capacity, and 16. For 10, 10, 10: 10 bytes need 16; 20 bytes give 16 * 1.5 =
// 24; 30 bytes give 36. For 100, 1: 101 bytes give 150. Writing nothing allocates nothing.
INSTANTIATE_TEST_SUITE_P(Cases, MemoryStreamGrowthTest, testing::Values(
    GrowthCase{{1}, {16}},
    GrowthCase{{100, 1}, {100, 150}},
    GrowthCase{{10, 10, 10}, {16, 24, 36}},
    GrowthCase{{16, 1, 8}, {16, 24, 36}},
    GrowthCase{{0, 0}, {0, 0}}));

// The write covers bytes 8 to 17, so the size becomes 18. The capacity is reckoned from the old
// size, not the position: 16 + 10 = 26, which is more than 16 * 1.5 = 24.
TEST(MemoryStreamTest, WriteAfterSeekingBackOverwritesAndGrowsFromTheSize)
{
    Ptr<IO::MemoryStream> stream = OpenStream(Stream::ReadWriteAccess);
    stream->Write("0123456789abcdef", 16);
    stream->Seek(8, Stream::Begin);
    stream->Write("XYZXYZXYZX", 10);
    EXPECT_EQ(stream->GetSize(), 18);
    EXPECT_EQ(stream->GetCapacity(), 26);
    stream->Seek(0, Stream::Begin);
    EXPECT_EQ(ReadAll(stream), "01234567XYZXYZXYZX");
}

TEST(MemoryStreamTest, OpenSetsThePositionByAccessMode)
{
    Ptr<IO::MemoryStream> stream = OpenStream(Stream::WriteAccess);
    stream->Write("abc", 3);
    stream->Close();

    // read from the start what was written before
    stream->SetAccessMode(Stream::ReadAccess);
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(stream->GetPosition(), 0);
    EXPECT_EQ(ReadAll(stream), "abc");
    EXPECT_TRUE(stream->Eof());
    stream->Close();

    // append extends the content
    stream->SetAccessMode(Stream::AppendAccess);
    ASSERT_TRUE(stream->Open());
    // Append access starts at the old size, 3, so the next write lands behind "abc".
    EXPECT_EQ(stream->GetPosition(), 3);
    stream->Write("de", 2);
    stream->Close();

    stream->SetAccessMode(Stream::ReadWriteAccess);
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(stream->GetPosition(), 0);
    EXPECT_EQ(ReadAll(stream), "abcde");
    stream->Close();

    // write access empties the content and keeps the buffer
    stream->SetAccessMode(Stream::WriteAccess);
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(stream->GetSize(), 0);
    // The 16 bytes stem from the very first write of 3 bytes; emptying the content does not give
    // them back.
    EXPECT_EQ(stream->GetCapacity(), 16);
    EXPECT_TRUE(stream->Eof());
}

TEST(MemoryStreamTest, ReadReturnsWhatIsLeft)
{
    // From position 6 of 10 a request for 16 bytes yields 4. At the end Read returns 0, which is
    // what ends a read loop. Read adds no terminator, so the string is built with its length.
    Ptr<IO::MemoryStream> stream = OpenStream(Stream::ReadWriteAccess);
    stream->Write("0123456789", 10);
    stream->Seek(6, Stream::Begin);
    char buf[16] = {};
    EXPECT_EQ(stream->Read(buf, 16), 4);
    EXPECT_EQ(std::string(buf, 4), "6789");
    EXPECT_EQ(stream->Read(buf, 16), 0);
    EXPECT_EQ(stream->Read(buf, 0), 0);
    EXPECT_TRUE(stream->Eof());
}

TEST(MemoryStreamTest, SeekClampsToTheContent)
{
    struct SeekCase { Stream::Offset offset; Stream::SeekOrigin origin; Stream::Position expected; };
    // Targets outside 0 to 10 are pulled to the nearer end. From position 4, an offset of -10
    // gives -6 and lands on 0. INT_MAX from 4 would overflow an int sum, and must still end at 10.
    const SeekCase cases[] = {
        { 3, Stream::Begin, 3 },
        { -5, Stream::Begin, 0 },
        { 20, Stream::Begin, 10 },
        { 3, Stream::Current, 7 },
        { -10, Stream::Current, 0 },
        { -3, Stream::End, 7 },
        { 5, Stream::End, 10 },
        { INT_MAX, Stream::Current, 10 },
        { INT_MIN, Stream::End, 0 },
    };
    Ptr<IO::MemoryStream> stream = OpenStream(Stream::ReadWriteAccess);
    stream->Write("0123456789", 10);
    for (const SeekCase& c : cases)
    {
        // Resets the position so that the rows relative to Current all start from 4, whatever the
        // row before did.
        stream->Seek(4, Stream::Begin);
        stream->Seek(c.offset, c.origin);
        EXPECT_EQ(stream->GetPosition(), c.expected) << c.offset << " from " << c.origin;
    }
}

// Works on a stream that was never opened. The capacity becomes exactly the requested 40, and
// shrinking to 10 changes the size but keeps the 40 byte buffer.
TEST(MemoryStreamTest, SetSizeGrowsExactlyAndNeverShrinksTheBuffer)
{
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    stream->SetSize(40);
    EXPECT_EQ(stream->GetCapacity(), 40);
    EXPECT_EQ(stream->GetSize(), 40);
    stream->SetSize(10);
    EXPECT_EQ(stream->GetCapacity(), 40);
    EXPECT_EQ(stream->GetSize(), 10);
}

TEST(MemoryStreamTest, SetSizeBelowThePositionMovesThePositionToTheEnd)
{
    Ptr<IO::MemoryStream> stream = OpenStream(Stream::ReadWriteAccess);
    stream->Write("0123456789012345678901234567890", 30);
    // The position stood at 30. Left there, it would lie beyond the content, and the following
    // write would leave a gap instead of giving 12 joined bytes.
    stream->SetSize(10);
    EXPECT_EQ(stream->GetPosition(), 10);
    EXPECT_TRUE(stream->Eof());
    stream->Write("ab", 2);
    stream->Seek(0, Stream::Begin);
    EXPECT_EQ(ReadAll(stream), "0123456789ab");
}

TEST(MemoryStreamTest, MapReturnsTheBufferAndCloseUnmaps)
{
    Ptr<IO::MemoryStream> stream = OpenStream(Stream::WriteAccess);
    stream->Write("payload", 7);
    void* mapped = stream->Map();
    // Map hands out the stream's own buffer, not a copy.
    EXPECT_EQ(mapped, stream->GetBufferPointer());
    EXPECT_EQ(std::string((const char*)mapped, 7), "payload");
    EXPECT_TRUE(stream->IsMapped());
    stream->Close();
    EXPECT_FALSE(stream->IsMapped());
    stream->SetAccessMode(Stream::ReadAccess);
    ASSERT_TRUE(stream->Open());
    EXPECT_EQ(ReadAll(stream), "payload");
}

TEST(MemoryStreamDeathTest, AccessModesAndStatesAreEnforced)
{
    char buf[4] = {};
    // Nothing was ever written to this stream, so it has neither content to map nor a buffer to
    // point at.
    Ptr<IO::MemoryStream> reader = OpenStream(Stream::ReadAccess);
    EXPECT_DEATH(reader->Write("x", 1), "\\(WriteAccess == this->accessMode\\) \\|\\| \\(AppendAccess == this->accessMode\\)");
    EXPECT_DEATH(reader->Map(), "this->GetSize\\(\\) > 0");
    EXPECT_DEATH(reader->GetBufferPointer(), "0 != this->buffer");
    for (Stream::AccessMode mode : { Stream::WriteAccess, Stream::AppendAccess })
    {
        Ptr<IO::MemoryStream> writer = OpenStream(mode);
        EXPECT_DEATH(writer->Read(buf, 1), "\\(ReadAccess == this->accessMode\\) \\|\\| \\(ReadWriteAccess == this->accessMode\\)");
        // Map needs content, so one byte is written first. The mapping is then made in the parent,
        // and the child processes of the next two checks start with the stream already mapped.
        writer->Write("x", 1);
        writer->Map();
        EXPECT_DEATH(writer->Write("x", 1), "!this->IsMapped\\(\\)");
        EXPECT_DEATH(writer->Map(), "!this->isMapped");
    }
    Ptr<IO::MemoryStream> closed = IO::MemoryStream::Create();
    EXPECT_DEATH(closed->Seek(0, Stream::Begin), "this->IsOpen\\(\\)");
}
