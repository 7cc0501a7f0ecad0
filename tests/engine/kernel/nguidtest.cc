//------------------------------------------------------------------------------
//  tests/engine/kernel/nguidtest.cc
//------------------------------------------------------------------------------
#include "kernel/nguid.h"
#include "util/nstring.h"
#include "util/nvariant.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
// Shortens the tests that read guids from text. Malformed text ends the process instead of giving
// a nil guid, which the death tests rely on.
nGuid
Parse(const char* text)
{
    return nGuid::FromString(text);
}
} // namespace

TEST(GuidTest, NilIsInvalidAndGeneratedOnesAreUniqueVersion4)
{
    nGuid nil;
    EXPECT_FALSE(nil.IsValid());
    EXPECT_EQ(std::string(nil.AsString().Get()), "00000000-0000-0000-0000-000000000000");

    std::set<std::string> seen;
    for (int i = 0; i < 20; i++)
    {
        nGuid g;
        g.Generate();
        EXPECT_TRUE(g.IsValid());
        std::string text = g.AsString().Get();
        // Stopping here on a wrong length keeps the index accesses below within the text.
        ASSERT_EQ(text.size(), 36u);
        // Character 14 is the first digit of the third group and holds the version. Character 19
        // opens the fourth group; its top two bits are fixed to 10, which leaves 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
        EXPECT_TRUE(Parse(text.c_str()) == g);
        seen.insert(text);
    }
    // The set drops duplicates, so 20 entries mean that no guid came up twice.
    EXPECT_EQ(seen.size(), 20u);
}

TEST(GuidTest, TextFormIsLowerCaseAndReadsEitherCase)
{
    nGuid g = Parse("0123ABCD-89AB-CDEF-0123-456789ABCDEF");
    EXPECT_EQ(std::string(g.AsString().Get()), "0123abcd-89ab-cdef-0123-456789abcdef");
    nGuid assigned;
    assigned = nString("0123abcd-89ab-cdef-0123-456789abcdef");
    EXPECT_TRUE(assigned == g);
    EXPECT_FALSE(assigned != g);
}

TEST(GuidTest, BinaryFormIsTheUuidLayout)
{
    // All sixteen bytes differ, so any swap within a field shows up in the comparison.
    nGuid g = Parse("00112233-4455-6677-8899-aabbccddeeff");
    const unsigned char* bytes = nullptr;
    // The call points bytes at the data instead of filling a buffer, and g stays in scope for as
    // long as they are read.
    ASSERT_EQ(g.GetBinary(bytes), 16);
    // the 32-bit and 16-bit fields in host (little-endian) order, then the eight bytes
    const unsigned char expected[16] = { 0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                         0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff };
    EXPECT_TRUE(std::equal(bytes, bytes + 16, expected));

    nGuid copy;
    copy.SetBinary(bytes, 16);
    EXPECT_TRUE(copy == g);
    // Equal guids must give equal hash codes, or a hash table would not find them again.
    EXPECT_EQ(copy.HashCode(), g.HashCode());
}

// UUID order compares the fields as numbers; comparing the little-endian
// bytes would rank 00000100-... below 00000001-...
TEST(GuidTest, OrderComparesFieldsAsUnsignedNumbers)
{
    // The rows move from the last field to the first, which carries the most weight. The values
    // ff00 and ffffffff would sort too low if they were compared as signed numbers, and 0100
    // against 0001 exposes a comparison of the stored bytes.
    std::vector<const char*> ascending = {
        "00000000-0000-0000-0000-000000000000",
        "00000000-0000-0000-0000-000000000001",
        "00000000-0000-0000-ff00-000000000000",
        "00000000-0000-0001-0000-000000000000",
        "00000000-0001-0000-0000-000000000000",
        "00000000-0100-0000-0000-000000000000",
        "00000001-0000-0000-0000-000000000000",
        "00000100-0000-0000-0000-000000000000",
        "ffffffff-0000-0000-0000-000000000000",
    };
    // Compares all 81 pairs, in both directions and with themselves, so the five operators also
    // have to agree with each other.
    for (size_t i = 0; i < ascending.size(); i++)
    {
        for (size_t j = 0; j < ascending.size(); j++)
        {
            nGuid a = Parse(ascending[i]);
            nGuid b = Parse(ascending[j]);
            EXPECT_EQ(a < b, i < j) << ascending[i] << " < " << ascending[j];
            EXPECT_EQ(a <= b, i <= j) << ascending[i] << " <= " << ascending[j];
            EXPECT_EQ(a > b, i > j) << ascending[i] << " > " << ascending[j];
            EXPECT_EQ(a >= b, i >= j) << ascending[i] << " >= " << ascending[j];
            EXPECT_EQ(a == b, i == j) << ascending[i] << " == " << ascending[j];
        }
    }
}

TEST(GuidTest, TravelsInAVariant)
{
    nGuid g;
    g.Generate();
    nVariant v(g);
    EXPECT_EQ(v.GetType(), nVariant::Guid);
    nGuid back = v.GetGuid();
    EXPECT_TRUE(back == g);
    EXPECT_EQ(std::string(v.ToString().Get()), std::string(g.AsString().Get()));
}

TEST(GuidDeathTest, MalformedInputStops)
{
    EXPECT_DEATH(Parse("not a guid"), "RPC_S_OK == success");
    // The length and the dashes are right here; only the last character is not a hex digit.
    EXPECT_DEATH(Parse("00112233-4455-6677-8899-aabbccddeefg"), "RPC_S_OK == success");
    nGuid g;
    // Empty text is stopped by its own check before any parsing.
    EXPECT_DEATH(g = nString(""), "rhs.IsValid\\(\\)");
    EXPECT_DEATH(g = nString("00112233+4455-6677-8899-aabbccddeeff"), "RPC_S_INVALID_STRING_UUID != result");
    unsigned char bytes[16] = {};
    // The size must be exactly 16; 15 bytes fail even with a valid pointer, and a null pointer
    // fails even with the right size.
    EXPECT_DEATH(g.SetBinary(bytes, 15), "\\(0 != ptr\\) && \\(numBytes == sizeof\\(UUID\\)\\)");
    EXPECT_DEATH(g.SetBinary(nullptr, 16), "\\(0 != ptr\\) && \\(numBytes == sizeof\\(UUID\\)\\)");
}
