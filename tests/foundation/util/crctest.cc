//------------------------------------------------------------------------------
//  tests/foundation/util/crctest.cc
//------------------------------------------------------------------------------
#include "util/crc.h"

#include "support/python.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
/// an unreflected CRC-32 with initial value 0 and no final XOR, one hex input per argument
const char* ReferenceScript =
    "import sys\n"
    "for arg in sys.argv[1:]:\n"
    "    c = 0\n"
    "    for b in bytes.fromhex(arg[1:]):\n"
    "        c ^= b << 24\n"
    "        for _ in range(8):\n"
    "            c = ((c << 1) ^ 0x04C11DB7) if c & 0x80000000 else (c << 1)\n"
    "            c &= 0xFFFFFFFF\n"
    "    print(c)\n";

std::string
ToHex(const std::vector<unsigned char>& bytes)
{
    return TestSupport::ToHex(bytes.data(), bytes.size());
}

uint32_t
Checksum(const std::vector<unsigned char>& bytes)
{
    Util::Crc crc;
    crc.Begin();
    crc.Compute(bytes.data(), (SizeT)bytes.size());
    crc.End();
    return crc.GetResult();
}

std::vector<unsigned char>
Bytes(const std::string& s)
{
    return std::vector<unsigned char>(s.begin(), s.end());
}
} // namespace

TEST(CrcTest, MatchesUnreflectedReference)
{
    std::vector<std::vector<unsigned char>> inputs = { {}, Bytes("abc"), Bytes("123456789"), {0x00}, {0xFF, 0xFF} };
    std::vector<unsigned char> allBytes;
    for (int i = 0; i < 1000; i++) allBytes.push_back((unsigned char)((i * 37 + 11) & 0xFF));
    inputs.push_back(allBytes);

    std::string args;
    for (const auto& in : inputs) args += " x" + ToHex(in);
    std::istringstream reference(TestSupport::RunPython(ReferenceScript, args));
    for (size_t i = 0; i < inputs.size(); i++)
    {
        uint32_t expected = 0;
        ASSERT_TRUE(reference >> expected) << "reference gave no value for input " << i;
        EXPECT_EQ(Checksum(inputs[i]), expected) << "input " << i;
    }
    // the published check value of this variant pins the reference itself
    EXPECT_EQ(Checksum(Bytes("abc")), 0x2C17398Cu);
}

TEST(CrcTest, FeedingInPiecesGivesTheSameResult)
{
    std::vector<unsigned char> text = Bytes("The quick brown fox jumps over the lazy dog");
    Util::Crc crc;
    crc.Begin();
    for (unsigned char b : text) crc.Compute(&b, 1);
    crc.End();
    EXPECT_EQ(crc.GetResult(), Checksum(text));

    // the same object can begin again
    crc.Begin();
    crc.Compute(text.data(), 10);
    crc.Compute(text.data() + 10, (SizeT)text.size() - 10);
    crc.End();
    EXPECT_EQ(crc.GetResult(), Checksum(text));
}

TEST(CrcDeathTest, OutOfOrderUseFailsAssertions)
{
    Util::Crc crc;
    unsigned char b = 1;
    EXPECT_DEATH(crc.Compute(&b, 1), "this->inBegin");
    EXPECT_DEATH(crc.End(), "this->inBegin");
    EXPECT_DEATH(crc.GetResult(), "this->resultValid");
    crc.Begin();
    EXPECT_DEATH(crc.Begin(), "!this->inBegin");
    EXPECT_DEATH(crc.GetResult(), "!this->inBegin");
}
