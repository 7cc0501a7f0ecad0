//------------------------------------------------------------------------------
//  netframingtest.cc
//------------------------------------------------------------------------------
#include "net/netframing.h"
#include "net/netmessages.h"
#include "net/netstreamreader.h"
#include "matchpeer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::string
Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The length framed is the one the record's own header states, so the record must start with a
// NetMessageHeader whose size covers the whole of it.
std::string
FrameOf(const void* record)
{
    return MatchPeer::Frame(record, NetMessage::Read<NetMessageHeader>((const uint8_t*)record).size);
}

/// the types of the records ForEachRecord hands on from a delivery
std::vector<int>
RecordTypes(const std::string& delivery)
{
    std::vector<int> types;
    std::vector<uint8_t> scratch;
    // The size handed to the callback must agree with the size field inside the record. A delivery
    // without a well-formed record leaves the list empty.
    ForEachRecord((const uint8_t*)delivery.data(), (int)delivery.size(), scratch, [&](uint8_t* record, int size) {
        EXPECT_EQ(size, NetMessage::Read<NetMessageHeader>(record).size);
        types.push_back(NetMessage::Read<NetMessageHeader>(record).type);
    });
    return types;
}

struct ByteCase
{
    uint8_t byte;
    std::string chars;
};

// googletest finds this by argument-dependent lookup and prints it for a failing case, in place of
// the raw bytes of the struct.
void
PrintTo(const ByteCase& c, std::ostream* os)
{
    *os << "byte " << (int)c.byte;
}

class FrameByteTest : public testing::TestWithParam<ByteCase>
{
};

TEST_P(FrameByteTest, EncodesEachByteAsTwoCharactersAndDecodesItBack)
{
    const ByteCase& c = GetParam();
    std::vector<uint8_t> frame;
    FrameEncode(&c.byte, 1, frame);
    EXPECT_EQ(Text(frame), "\x02" + c.chars + "\x03");
    std::vector<uint8_t> decoded;
    // FrameDecode takes the characters between the delimiters: + 1 steps over the STX, and the
    // length 2 stops before the ETX.
    ASSERT_TRUE(FrameDecode(frame.data() + 1, 2, decoded));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0], c.byte);
}

// The low half of a byte becomes 0x30 plus its value; the high half becomes 0x30 plus its value up
// to 7 and 0xF0 plus its value from 8 on. So 0xA5 gives 0xF0 + 10 = 0xFA and 0x30 + 5 = 0x35.
INSTANTIATE_TEST_SUITE_P(Cases, FrameByteTest, testing::Values(
    ByteCase{0x00, "\x30\x30"},
    ByteCase{0x7F, "\x37\x3F"},
    ByteCase{0x80, "\xF8\x30"},
    ByteCase{0xFF, "\xFF\x3F"},
    ByteCase{0x12, "\x31\x32"},
    ByteCase{0xA5, "\xFA\x35"}));

TEST(FrameTest, EveryByteRoundTripsWithoutDelimiterCharacters)
{
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; i++)
    {
        all[(size_t)i] = (uint8_t)i;
    }
    std::vector<uint8_t> frame;
    FrameEncode(all.data(), 256, frame);
    // Two characters for each of the 256 bytes and the two delimiters: 2 * 256 + 2 = 514.
    ASSERT_EQ(frame.size(), 514u);
    for (size_t i = 1; i + 1 < frame.size(); i++)
    {
        ASSERT_NE(frame[i], NetFraming::STX) << i;
        ASSERT_NE(frame[i], NetFraming::ETX) << i;
    }
    // The peer's framing has to agree with FrameEncode, because the host tests build their traffic
    // with it.
    EXPECT_EQ(Text(frame), MatchPeer::Frame(all.data(), 256));
    std::vector<uint8_t> decoded;
    ASSERT_TRUE(FrameDecode(frame.data() + 1, 512, decoded));
    EXPECT_EQ(decoded, all);
}

TEST(FrameTest, HeaderOnlyRecordTravelsAs26Bytes)
{
    NetMessage::PlayerReady ready;
    std::vector<uint8_t> frame;
    FrameEncode(&ready, ready.header.size, frame);
    EXPECT_EQ(frame.size(), 26u);
    std::vector<uint8_t> decoded;
    // 23 of the 24 characters leave half a byte over, which FrameDecode must refuse.
    EXPECT_FALSE(FrameDecode(frame.data() + 1, 23, decoded));
}

struct DeliveryCase
{
    const char* name;
    std::string delivery;
    std::vector<int> types;
};

void
PrintTo(const DeliveryCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeliveryTest : public testing::TestWithParam<DeliveryCase>
{
};

TEST_P(DeliveryTest, HandsOnOnlyWellFormedRecordsInOrder)
{
    EXPECT_EQ(RecordTypes(GetParam().delivery), GetParam().types);
}

NetMessage::PlayerReady Ready;
NetMessage::TowerAim Aim;

/// a record of some bytes with a given header
std::string
FrameWithHeader(int32_t type, int32_t size, int length)
{
    // The length of the record and the size its header claims are set apart from each other, so a
    // header can lie. A length below 12 cuts the header itself short; bytes behind the header stay
    // zero.
    std::vector<uint8_t> bytes((size_t)length);
    NetMessageHeader header(type, size);
    std::memcpy(bytes.data(), &header, length < 12 ? (size_t)length : 12u);
    return MatchPeer::Frame(bytes.data(), length);
}

// A malformed frame is skipped and the next one still counts, but a character outside the frames
// ends the delivery: "x" in front yields nothing, "x" in the middle yields just the 9. Type 6
// needs 48 bytes, so 12 are too few, while type 40 has no layout to fall short of and is handed
// on. The literal "\x02" "000\x03" is split because the hex escape would otherwise swallow the
// zeros.
INSTANTIATE_TEST_SUITE_P(Cases, DeliveryTest, testing::Values(
    DeliveryCase{"TwoFrames", FrameOf(&Ready) + FrameOf(&Aim), {9, 8}},
    DeliveryCase{"ShorterThanHeader", FrameWithHeader(9, 11, 11) + FrameOf(&Aim), {8}},
    DeliveryCase{"SizeFieldLies", FrameWithHeader(9, 40, 12) + FrameOf(&Aim), {8}},
    DeliveryCase{"ShorterThanLayout", FrameWithHeader(6, 12, 12) + FrameOf(&Aim), {8}},
    DeliveryCase{"UnknownTypeHeaderOnly", FrameWithHeader(40, 12, 12), {40}},
    DeliveryCase{"OddCharacterCount", "\x02" "000\x03" + FrameOf(&Aim), {8}},
    DeliveryCase{"NotStartingWithStx", "x" + FrameOf(&Ready), {}},
    DeliveryCase{"GarbageBetweenFramesStops", FrameOf(&Ready) + "x" + FrameOf(&Aim), {9}}),
    [](const testing::TestParamInfo<DeliveryCase>& info) { return std::string(info.param.name); });

struct SplitCase
{
    const char* name;
    std::vector<size_t> cuts;
};

void
PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class NetStreamReaderTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(NetStreamReaderTest, DeliversEachRecordWhenItsEtxArrives)
{
    const std::string frames = FrameOf(&Ready) + FrameOf(&Aim);
    // Offsets just behind each ETX: 26 for the 12-byte record, and 26 + 58 = 84 with the 28-byte
    // one.
    const size_t frameEnds[] = { FrameOf(&Ready).size(), frames.size() };
    // The last three characters begin a third frame that has no end, so they must still be pending
    // when the stream is over.
    std::string stream = frames + "\x02" "30";
    std::vector<size_t> cuts = GetParam().cuts;
    cuts.push_back(stream.size());
    NetStreamReader reader;
    std::vector<int> types;
    size_t from = 0;
    for (size_t cut : cuts)
    {
        std::string chunk = stream.substr(from, cut - from);
        if (reader.Receive((uint8_t*)chunk.data(), (int)chunk.size()) == NetStreamReader::Delivered)
        {
            std::string delivery((const char*)reader.GetDelivery(), (size_t)reader.GetDeliveryLength());
            for (int type : RecordTypes(delivery))
            {
                types.push_back(type);
            }
        }
        // How many records must be out after this cut: at 30 the first frame is complete (30 >=
        // 26) and gives 1, at 87 both are.
        size_t complete = (cut >= frameEnds[1]) ? 2 : (cut >= frameEnds[0]) ? 1 : 0;
        ASSERT_EQ(types.size(), complete) << "after byte " << cut;
        from = cut;
    }
    EXPECT_EQ(types, (std::vector<int>{9, 8}));
    EXPECT_EQ(reader.GetPendingLength(), 3);
}

std::vector<size_t>
EveryByte()
{
    std::vector<size_t> cuts;
    // The 3 is the length of the unfinished frame in the test's stream. The end of the stream is
    // left out here, as the test appends it to the cuts itself.
    for (size_t i = 1; i < FrameOf(&Ready).size() + FrameOf(&Aim).size() + 3; i++)
    {
        cuts.push_back(i);
    }
    return cuts;
}

INSTANTIATE_TEST_SUITE_P(Cases, NetStreamReaderTest, testing::Values(
    SplitCase{"OneChunk", {}},
    SplitCase{"InsideFirstFrame", {10}},
    SplitCase{"AtFrameBoundary", {26}},
    SplitCase{"InsideSecondFrame", {30, 60}},
    SplitCase{"ByteByByte", EveryByte()}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(NetStreamReaderLimitTest, PendingTailOverLimitIsAnOverflow)
{
    std::vector<uint8_t> noEtx(NetStreamReader::MaxPendingBytes, '0');
    NetStreamReader reader;
    // The limit is inclusive: exactly MaxPendingBytes without an ETX may wait, and one byte more
    // is too much.
    EXPECT_EQ(reader.Receive(noEtx.data(), (int)noEtx.size()), NetStreamReader::Pending);
    uint8_t one = '0';
    EXPECT_EQ(reader.Receive(&one, 1), NetStreamReader::Overflow);

    // The leading ETX ends what comes before it, so MaxPendingBytes + 1 characters remain behind
    // it. The limit thus holds for the tail even when the same chunk contains an ETX.
    std::vector<uint8_t> longTail(NetStreamReader::MaxPendingBytes + 2, '0');
    longTail[0] = NetFraming::ETX;
    NetStreamReader tailReader;
    EXPECT_EQ(tailReader.Receive(longTail.data(), (int)longTail.size()), NetStreamReader::Overflow);
}
} // namespace
