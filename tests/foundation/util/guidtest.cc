//------------------------------------------------------------------------------
//  tests/foundation/util/guidtest.cc
//------------------------------------------------------------------------------
#include "util/guid.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string
RunPython(const char* script, const std::string& args)
{
    std::string cmd = std::string("python3 -c '") + script + "' " + args;
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    char buf[256];
    size_t n;
    while (pipe && (n = fread(buf, 1, sizeof(buf), pipe)) > 0) out.append(buf, n);
    if (pipe) pclose(pipe);
    return out;
}

std::string
BinaryHex(const Util::Guid& guid)
{
    static const char digits[] = "0123456789abcdef";
    const unsigned char* bytes = 0;
    SizeT num = guid.AsBinary(bytes);
    std::string hex;
    for (SizeT i = 0; i < num; i++) { hex += digits[bytes[i] >> 4]; hex += digits[bytes[i] & 15]; }
    return hex;
}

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
    std::set<std::string> seen;
    for (const Util::Guid& g : GenerateGuids(50))
    {
        EXPECT_TRUE(g.IsValid());
        const unsigned char* bytes = 0;
        ASSERT_EQ(g.AsBinary(bytes), 16);
        EXPECT_EQ(bytes[7] >> 4, 4) << "version nibble (high byte of the little-endian third part)";
        EXPECT_EQ(bytes[8] >> 6, 2) << "variant bits";
        seen.insert(BinaryHex(g));
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(GuidTest, BinaryRoundTripKeepsTheBytes)
{
    unsigned char bytes[16];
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
    unsigned char bytes[16] = { 0xFF, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    guids.push_back(Util::Guid::FromBinary(bytes, 16));     // Data1 0xFF
    bytes[0] = 0;
    bytes[1] = 1;
    guids.push_back(Util::Guid::FromBinary(bytes, 16));     // Data1 0x100: greater, though its first byte is smaller
    std::string args;
    for (const Util::Guid& g : guids) args += " " + BinaryHex(g);
    const char* script =
        "import sys, uuid\n"
        "ids = [uuid.UUID(bytes_le=bytes.fromhex(a)) for a in sys.argv[1:]]\n"
        "print(\" \".join(str(i) for i in sorted(range(len(ids)), key=lambda i: ids[i])))\n";
    std::istringstream reference(RunPython(script, args));
    std::vector<size_t> expectedOrder;
    for (size_t index; reference >> index;) expectedOrder.push_back(index);
    ASSERT_EQ(expectedOrder.size(), guids.size());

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
        EXPECT_EQ(Util::Guid::FromBinary(bytes, 16).HashCode(), hash);
        hashes.insert(hash);
    }
    EXPECT_GT(hashes.size(), 15u);
}

TEST(GuidDeathTest, FromBinaryNeedsSixteenBytes)
{
    unsigned char bytes[16] = {};
    EXPECT_DEATH(Util::Guid::FromBinary(bytes, 15), "\\(0 != ptr\\) && \\(numBytes == sizeof\\(UUID\\)\\)");
    EXPECT_DEATH(Util::Guid::FromBinary(0, 16), "0 != ptr");
}
