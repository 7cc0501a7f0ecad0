//------------------------------------------------------------------------------
//  tcpmessagecodectest.cc
//------------------------------------------------------------------------------
#include "io/memorystream.h"
#include "net/tcp/tcpmessagecodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Net::TcpMessageCodec;

namespace
{
// Checks the codec that puts an 8-byte header before a payload and finds the payloads again in a
// byte stream cut at arbitrary places. Tests handle data as byte vectors, which helpers turn into
// streams and back. Header() and Frame() build the wire format by hand, without the codec, so a
// mistake shared by its encoder and decoder cannot cancel itself out.
typedef std::vector<unsigned char> Bytes;

Ptr<IO::Stream>
StreamOf(const Bytes& bytes)
{
    Ptr<IO::Stream> stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    // An empty vector may have a null data pointer, so nothing is written and the stream stays
    // empty.
    if (!bytes.empty())
    {
        stream->Write(bytes.data(), (IO::Stream::Size)bytes.size());
    }
    stream->Close();
    return stream;
}

Bytes
BytesOf(const Ptr<IO::Stream>& stream)
{
    // The vector gets its full size up front, because Read() writes straight into its memory.
    Bytes bytes((size_t)stream->GetSize());
    stream->SetAccessMode(IO::Stream::ReadAccess);
    stream->Open();
    if (!bytes.empty())
    {
        stream->Read(bytes.data(), (IO::Stream::Size)bytes.size());
    }
    stream->Close();
    return bytes;
}

Bytes
Text(const std::string& s)
{
    // The terminating null is not in this range, so "abc" gives three bytes.
    return Bytes(s.begin(), s.end());
}

/// a header with any magic and size, big-endian
Bytes
Header(uint32_t magic, int32_t size)
{
    // Shifting an unsigned value gives the same bytes everywhere, for negative sizes too: -5
    // becomes 0xFFFFFFFB and goes out as FF FF FF FB.
    uint32_t s = (uint32_t)size;
    return Bytes{ (unsigned char)(magic >> 24), (unsigned char)(magic >> 16), (unsigned char)(magic >> 8), (unsigned char)magic,
                  (unsigned char)(s >> 24), (unsigned char)(s >> 16), (unsigned char)(s >> 8), (unsigned char)s };
}

Bytes
Frame(const std::string& payload)
{
    // The size field counts the payload without the header, so "abc" has size 3 and a frame of 11
    // bytes. The four-character literal has its first letter in the highest byte, which Header()
    // sends first.
    Bytes frame = Header('TCPM', (int32_t)payload.size());
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes
Concat(std::initializer_list<Bytes> parts)
{
    // One joined buffer lets several frames reach the codec in a single DecodeStream() call.
    Bytes all;
    for (const Bytes& p : parts)
    {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

/// the payloads of the decoded messages
std::vector<std::string>
Payloads(TcpMessageCodec& codec)
{
    std::vector<std::string> payloads;
    // This takes the finished messages out of the codec, so a test can compare each batch only
    // once.
    Util::Array<Ptr<IO::Stream>> messages = codec.DequeueMessages();
    for (IndexT i = 0; i < messages.Size(); i++)
    {
        // Messages have to come closed and set to read access, ready for the receiver to open.
        EXPECT_FALSE(messages[i]->IsOpen());
        EXPECT_EQ(IO::Stream::ReadAccess, messages[i]->GetAccessMode());
        Bytes b = BytesOf(messages[i]);
        payloads.push_back(std::string(b.begin(), b.end()));
    }
    return payloads;
}

TEST(TcpMessageCodecTest, EncodesMagicAndSizeBigEndianBeforeThePayload)
{
    TcpMessageCodec codec;
    // The old text is longer than the 11-byte result, so a tail left behind would show in the
    // comparison.
    Ptr<IO::Stream> output = StreamOf(Text("old content that is replaced"));
    codec.EncodeToMessage(StreamOf(Text("abc")), output);
    EXPECT_EQ((Bytes{ 0x54, 0x43, 0x50, 0x4D, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63 }), BytesOf(output));
    EXPECT_FALSE(output->IsOpen());
}

TEST(TcpMessageCodecTest, EncodesSizesAboveOneByte)
{
    TcpMessageCodec codec;
    Ptr<IO::Stream> output = IO::MemoryStream::Create();
    codec.EncodeToMessage(StreamOf(Bytes(70000, 0x5A)), output);
    Bytes bytes = BytesOf(output);
    ASSERT_EQ(70008u, bytes.size());
    // 70000 is 0x00011170, so a wrong byte order or a size cut to 16 bits would show here. The
    // range from 4 to 8 is the size field behind the magic.
    EXPECT_EQ((Bytes{ 0x00, 0x01, 0x11, 0x70 }), Bytes(bytes.begin() + 4, bytes.begin() + 8));
}

TEST(TcpMessageCodecTest, DecodesAFrameFedWholeOrOneByteAtATime)
{
    const Bytes frame = Frame("abc");
    TcpMessageCodec whole;
    EXPECT_TRUE(whole.DecodeStream(StreamOf(frame)));
    EXPECT_EQ(std::vector<std::string>{ "abc" }, Payloads(whole));

    TcpMessageCodec perByte;
    for (size_t i = 0; i < frame.size(); i++)
    {
        // Checked before each byte goes in: even after 10 of the 11 bytes no message may appear.
        // The codec must carry a half-read header, and then a half-read payload, from one call to
        // the next.
        EXPECT_FALSE(perByte.HasMessages()) << "after byte " << i;
        EXPECT_TRUE(perByte.DecodeStream(StreamOf(Bytes{ frame[i] })));
    }
    EXPECT_EQ(std::vector<std::string>{ "abc" }, Payloads(perByte));
    EXPECT_FALSE(perByte.HasMessages());
}

TEST(TcpMessageCodecTest, DecodesFramesSplitAnywhere)
{
    const Bytes all = Concat({ Frame("first"), Frame("second message"), Frame("x") });
    // The frames take 13, 22 and 9 bytes, so the cut moves from 1 to 43. It falls inside magics,
    // sizes and payloads, and also exactly between two frames.
    for (size_t cut = 1; cut < all.size(); cut++)
    {
        TcpMessageCodec codec;
        codec.DecodeStream(StreamOf(Bytes(all.begin(), all.begin() + (long)cut)));
        codec.DecodeStream(StreamOf(Bytes(all.begin() + (long)cut, all.end())));
        EXPECT_EQ((std::vector<std::string>{ "first", "second message", "x" }), Payloads(codec)) << "cut at " << cut;
    }
}

struct MalformedCase
{
    const char* what;
    Bytes header;
};

// GoogleTest finds this overload through the parameter's namespace and prints the description
// where it would otherwise dump raw bytes.
void
PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.what;
}

class TcpMessageCodecMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(TcpMessageCodecMalformedTest, DropsTheHeaderAndDecodesTheNextFrame)
{
    TcpMessageCodec codec;
    // A malformed header is skipped and the call still succeeds, unlike a size above the limit,
    // which makes it fail.
    EXPECT_TRUE(codec.DecodeStream(StreamOf(Concat({ GetParam().header, Frame("valid") }))));
    EXPECT_EQ(std::vector<std::string>{ "valid" }, Payloads(codec));
}

INSTANTIATE_TEST_SUITE_P(Headers, TcpMessageCodecMalformedTest, testing::Values(
    MalformedCase{ "magic bytes reversed", Header('MPCT', 3) },
    MalformedCase{ "lower-case magic", Header('tcpm', 3) },
    // a size no payload can complete would swallow every later byte
    MalformedCase{ "size zero", Header('TCPM', 0) },
    MalformedCase{ "negative size", Header('TCPM', -5) },
    MalformedCase{ "most negative size", Header('TCPM', INT32_MIN) }),
    [](const testing::TestParamInfo<MalformedCase>& info) {
        // Test names may hold only letters, digits and underscores, so "lower-case magic" becomes
        // "lower_case_magic".
        std::string name = info.param.what;
        for (char& c : name)
        {
            if (' ' == c || '-' == c)
            {
                c = '_';
            }
        }
        return name;
    });

TEST(TcpMessageCodecTest, PayloadAboveTheLimitFailsAndResets)
{
    TcpMessageCodec codec;
    codec.SetMaxMessageSize(16);
    // 16 bytes are exactly the limit and must pass; 17 is the first size refused.
    EXPECT_TRUE(codec.DecodeStream(StreamOf(Frame(std::string(16, 'k')))));
    EXPECT_EQ(std::vector<std::string>{ std::string(16, 'k') }, Payloads(codec));

    // nothing of a stream whose header asks for too much is kept
    EXPECT_FALSE(codec.DecodeStream(StreamOf(Concat({ Frame("kept?"), Header('TCPM', 17), Text("rest") }))));
    EXPECT_FALSE(codec.HasMessages());

    // If "rest" were still buffered, it would be taken for the start of this frame.
    EXPECT_TRUE(codec.DecodeStream(StreamOf(Frame("again"))));
    EXPECT_EQ(std::vector<std::string>{ "again" }, Payloads(codec));
}

TEST(TcpMessageCodecTest, DefaultLimitIsSomeMebibytesAndSettable)
{
    // The default is shared by all codecs, so it is saved here and put back below; otherwise later
    // tests would run with a limit of 100.
    const int32_t oldDefault = TcpMessageCodec::GetDefaultMaxMessageSize();
    EXPECT_GE(oldDefault, 1024 * 1024);
    EXPECT_LE(oldDefault, 16 * 1024 * 1024);
    TcpMessageCodec::SetDefaultMaxMessageSize(100);
    TcpMessageCodec codec;
    EXPECT_EQ(100, codec.GetMaxMessageSize());
    TcpMessageCodec::SetDefaultMaxMessageSize(oldDefault);
    // The codec took its limit when it was made, so restoring the default does not change it. The
    // header alone is enough for the refusal, with no payload byte sent.
    EXPECT_FALSE(codec.DecodeStream(StreamOf(Header('TCPM', 101))));
}

TEST(TcpMessageCodecTest, ResetDropsAPartialFrame)
{
    TcpMessageCodec codec;
    const Bytes frame = Frame("partial");
    // These 10 bytes are the header and "pa", which leaves the codec waiting for 5 more. Without
    // Reset() it would take them from the next frame's header.
    codec.DecodeStream(StreamOf(Bytes(frame.begin(), frame.begin() + 10)));
    codec.Reset();
    EXPECT_TRUE(codec.DecodeStream(StreamOf(Frame("fresh"))));
    EXPECT_EQ(std::vector<std::string>{ "fresh" }, Payloads(codec));
}

TEST(TcpMessageCodecTest, EmptyStreamDecodesNothing)
{
    TcpMessageCodec codec;
    EXPECT_TRUE(codec.DecodeStream(StreamOf(Bytes())));
    EXPECT_FALSE(codec.HasMessages());
}
} // namespace
