//------------------------------------------------------------------------------
//  tests/foundation/util/guidtest.cc
//------------------------------------------------------------------------------
#include "util/guid.h"
#include "util/string.h"

#include "support/python.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Checks generation, byte layout, ordering, hashing and text conversion of Util::Guid. Python's
// uuid module is the independent reference for order and text: BinaryHex turns guids into hex
// arguments, the script reads them as bytes_le, and its output is parsed from a string stream.
// This relies on the binary form keeping the first three parts little-endian. Generated guids are
// random, so the inputs differ from run to run.
std::string
BinaryHex(const Util::Guid& guid)
{
    const unsigned char* bytes = 0;
    SizeT num = guid.AsBinary(bytes);
    return TestSupport::ToHex(bytes, (size_t)num);
}

// A default-constructed guid is nil, so sizing the vector is not enough and Generate must run on
// each element.
std::vector<Util::Guid>
GenerateGuids(int num)
{
    std::vector<Util::Guid> guids(num);
    for (Util::Guid& g : guids) g.Generate();
    return guids;
}
} // namespace

TEST(GuidTest, NilIsInvalidAndGeneratedGuidsAreRandomVersion4)
{
    EXPECT_FALSE(Util::Guid().IsValid());
    // A set drops duplicates, so it reaches 50 entries only if all the guids differ.
    std::set<std::string> seen;
    for (const Util::Guid& g : GenerateGuids(50))
    {
        EXPECT_TRUE(g.IsValid());
        const unsigned char* bytes = 0;
        ASSERT_EQ(g.AsBinary(bytes), 16);
        // The third part is stored low byte first: 0x4A3B lies in bytes 6 and 7 as 3B 4A, and 0x4A
        // >> 4 is 4.
        EXPECT_EQ(bytes[7] >> 4, 4) << "version nibble (high byte of the little-endian third part)";
        // The top two bits must be binary 10, which puts byte 8 in the range 0x80 to 0xBF.
        EXPECT_EQ(bytes[8] >> 6, 2) << "variant bits";
        seen.insert(BinaryHex(g));
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(GuidTest, BinaryRoundTripKeepsTheBytes)
{
    unsigned char bytes[16];
    // Gives 16 different values, 3, 20, 37 and so on up to 241, then 258 cut to 2, so a swapped or
    // lost byte shows.
    for (int i = 0; i < 16; i++) bytes[i] = (unsigned char)(i * 17 + 3);
    Util::Guid guid = Util::Guid::FromBinary(bytes, 16);
    const unsigned char* out = 0;
    EXPECT_EQ(guid.AsBinary(out), 16);
    EXPECT_EQ(memcmp(out, bytes, 16), 0);
    EXPECT_EQ(Util::Guid::FromBinary(out, 16), guid);
}

TEST(GuidTest, OrdersLikePythonUuids)
{
    // Python orders UUIDs by their numeric value, which is the order of the number parts then the bytes
    std::vector<Util::Guid> guids = GenerateGuids(30);
    // Together with the next guid this tells numeric order from byte order: comparing bytes would
    // put FF 00 00 00 after 00 01 00 00. Both must stay last in the vector, as the checks at the
    // end address them from the back.
    unsigned char bytes[16] = { 0xFF, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    guids.push_back(Util::Guid::FromBinary(bytes, 16));     // Data1 0xFF
    bytes[0] = 0;
    bytes[1] = 1;
    guids.push_back(Util::Guid::FromBinary(bytes, 16));     // Data1 0x100: greater, though its first byte is smaller
    std::string args;
    for (const Util::Guid& g : guids) args += " " + BinaryHex(g);
    // Prints positions instead of guids: if the second of three ids is the smallest and the first
    // the largest, the output is "1 2 0".
    const char* script =
        "import sys, uuid\n"
        "ids = [uuid.UUID(bytes_le=bytes.fromhex(a)) for a in sys.argv[1:]]\n"
        "print(\" \".join(str(i) for i in sorted(range(len(ids)), key=lambda i: ids[i])))\n";
    std::istringstream reference(TestSupport::RunPython(script, args));
    std::vector<size_t> expectedOrder;
    for (size_t index; reference >> index;) expectedOrder.push_back(index);
    ASSERT_EQ(expectedOrder.size(), guids.size());

    // Sorts positions by the guids behind them, which gives the same form as the script's output.
    std::vector<size_t> order(guids.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return guids[a] < guids[b]; });
    EXPECT_EQ(order, expectedOrder);
    EXPECT_LT(guids[guids.size() - 2], guids.back());
    EXPECT_GT(guids.back(), guids[guids.size() - 2]);
    EXPECT_LE(guids.back(), guids.back());
    EXPECT_GE(guids.back(), guids.back());
}

TEST(GuidTest, HashIsSixteenBitsAndFollowsEquality)
{
    std::vector<Util::Guid> guids = GenerateGuids(20);
    std::set<IndexT> hashes;
    for (const Util::Guid& g : guids)
    {
        IndexT hash = g.HashCode();
        EXPECT_GE(hash, 0);
        EXPECT_LT(hash, 65536);
        const unsigned char* bytes = 0;
        g.AsBinary(bytes);
        // A second guid built from the same bytes must hash alike, so the hash may depend only on
        // the value.
        EXPECT_EQ(Util::Guid::FromBinary(bytes, 16).HashCode(), hash);
        hashes.insert(hash);
    }
    // Random guids may collide within 65536 hash values; the limit tolerates up to four repeats
    // among 20 but fails a nearly constant hash.
    EXPECT_GT(hashes.size(), 15u);
}

TEST(GuidDeathTest, FromBinaryNeedsSixteenBytes)
{
    unsigned char bytes[16] = {};
    EXPECT_DEATH(Util::Guid::FromBinary(bytes, 15), "\\(0 != ptr\\) && \\(numBytes == sizeof\\(UUID\\)\\)");
    EXPECT_DEATH(Util::Guid::FromBinary(0, 16), "0 != ptr");
}

TEST(GuidTest, TextFormMatchesPython)
{
    std::vector<Util::Guid> guids = GenerateGuids(10);
    std::string args;
    for (const Util::Guid& g : guids) args += " " + BinaryHex(g);
    std::istringstream reference(TestSupport::RunPython("import sys, uuid\nfor a in sys.argv[1:]: print(uuid.UUID(bytes_le=bytes.fromhex(a)))\n", args));
    for (const Util::Guid& g : guids)
    {
        std::string expected;
        ASSERT_TRUE(reference >> expected);
        std::string text = g.AsString().AsCharPtr();
        // Python writes lower-case digits with hyphens and no braces, so AsString has to do the
        // same.
        EXPECT_EQ(text, expected);
        EXPECT_EQ(Util::Guid::FromString(text.c_str()), g);
    }
}

TEST(GuidTest, ReadsPythonTextsIntoTheWindowsBinaryLayout)
{
    // each line: a text form (upper case every second time) and its little-endian binary form
    std::istringstream reference(TestSupport::RunPython(
        "import uuid\n"
        "for i in range(8):\n"
        "    u = uuid.uuid4() if i else uuid.UUID(\"00112233-4455-6677-8899-aabbccddeeff\")\n"
        "    print(str(u).upper() if i % 2 else str(u), u.bytes_le.hex())\n", ""));
    int numChecked = 0;
    for (std::string text, binary; reference >> text >> binary; numChecked++)
    {
        Util::Guid fromText = Util::Guid::FromString(text.c_str());
        // For the fixed first id the binary form starts 33221100 5544 7766, while the last eight
        // bytes keep their text order.
        EXPECT_EQ(BinaryHex(fromText), binary) << text;
        Util::Guid assigned;
        // Assigning a string is checked separately because it fails with a different assertion
        // than FromString.
        assigned = Util::String(text.c_str());
        EXPECT_EQ(assigned, fromText);
    }
    // Without this count, empty script output would skip the loop and the test would pass
    // unchecked.
    EXPECT_EQ(numChecked, 8);
}

TEST(GuidDeathTest, TextThatIsNoUuidFailsAssertions)
{
    Util::Guid guid;
    // The four texts have a digit too few, a digit too many, an underscore for the last hyphen,
    // and a brace for the first digit.
    EXPECT_DEATH(Util::Guid::FromString("00112233-4455-6677-8899-aabbccddeef"), "RPC_S_OK == success");
    EXPECT_DEATH(Util::Guid::FromString("00112233-4455-6677-8899-aabbccddeeff0"), "RPC_S_OK == success");
    EXPECT_DEATH(Util::Guid::FromString("00112233-4455-6677-8899_aabbccddeeff"), "RPC_S_OK == success");
    EXPECT_DEATH(Util::Guid::FromString("{0112233-4455-6677-8899-aabbccddeeff"), "RPC_S_OK == success");
    EXPECT_DEATH(guid = Util::String("00112233-4455-6677-8899-aabbccddeegf"), "RPC_S_INVALID_STRING_UUID != result");
    // An empty string is stopped by a check of its own, not by the one for malformed text.
    EXPECT_DEATH(guid = Util::String(), "rhs.IsValid\\(\\)");
}
