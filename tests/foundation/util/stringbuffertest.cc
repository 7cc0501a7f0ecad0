//------------------------------------------------------------------------------
//  tests/foundation/util/stringbuffertest.cc
//------------------------------------------------------------------------------
#include "util/stringbuffer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Checks a string buffer that copies strings into fixed-size chunks and returns pointers that stay
// valid as more chunks are added. Setup has to come first and may not be repeated until Discard.
// AddString needs a buffer that is set up and a string that fits one chunk. A wrong order, a null
// string or an oversized one ends in an assertion, which the death tests match by its text.
TEST(StringBufferTest, PacksStringsIntoChunksAndKeepsThemInPlace)
{
    Util::StringBuffer buffer;
    EXPECT_FALSE(buffer.IsValid());
    buffer.Setup(1024);
    EXPECT_TRUE(buffer.IsValid());

    std::vector<const char*> stored;
    std::vector<std::string> texts;
    for (int i = 0; i < 25; i++)
    {
        // 99 characters and the terminator take 100 bytes, which gives the address steps checked
        // below.
        texts.push_back(std::string(99, (char)('a' + i)));
        stored.push_back(buffer.AddString(texts.back().c_str()));
    }
    // ten strings of 100 bytes fill a 1024-byte chunk, the eleventh starts a new one
    for (int i = 1; i < 10; i++)
    {
        EXPECT_EQ(stored[i], stored[i - 1] + 100) << "string " << i;
    }
    bool eleventhInFirstChunk = (stored[10] >= stored[0]) && (stored[10] < stored[0] + 1024);
    EXPECT_FALSE(eleventhInFirstChunk);
    EXPECT_EQ(stored[11], stored[10] + 100);
    for (size_t i = 0; i < stored.size(); i++)
    {
        EXPECT_EQ(std::string(stored[i]), texts[i]) << "string " << i;
    }
}

TEST(StringBufferTest, StoresCopiesNotTheCallersText)
{
    Util::StringBuffer buffer;
    buffer.Setup(64);
    char text[] = "atom";
    const char* stored = buffer.AddString(text);
    text[0] = 'X';
    EXPECT_NE(stored, text);
    EXPECT_STREQ(stored, "atom");
    EXPECT_STREQ(buffer.AddString(""), "");
}

TEST(StringBufferTest, DiscardAllowsSetupAgain)
{
    Util::StringBuffer buffer;
    buffer.Setup(32);
    buffer.AddString("first");
    buffer.Discard();
    EXPECT_FALSE(buffer.IsValid());
    // A new chunk size may be chosen after Discard, here 16 instead of 32.
    buffer.Setup(16);
    EXPECT_STREQ(buffer.AddString("second"), "second");
}

TEST(StringBufferDeathTest, RejectsStringsThatCannotFitAChunk)
{
    Util::StringBuffer buffer;
    buffer.Setup(64);
    // The length check counts the terminator and is strict: 62 characters give 63 < 64, while 63
    // give 64 and are refused.
    std::string fits(62, 'x');
    EXPECT_EQ(std::string(buffer.AddString(fits.c_str())), fits);
    std::string tooLong(63, 'x');
    EXPECT_DEATH(buffer.AddString(tooLong.c_str()), "strLength < this->chunkSize");
}

TEST(StringBufferDeathTest, MisuseFailsAssertions)
{
    Util::StringBuffer buffer;
    // The buffer is not set up yet, and it stays so through Setup(0) too, since death statements
    // run in a child process.
    EXPECT_DEATH(buffer.AddString("x"), "this->IsValid\\(\\)");
    EXPECT_DEATH(buffer.Discard(), "this->IsValid\\(\\)");
    EXPECT_DEATH(buffer.Setup(0), "size > 0");
    buffer.Setup(16);
    EXPECT_DEATH(buffer.Setup(16), "!this->IsValid\\(\\)");
    EXPECT_DEATH(buffer.AddString(0), "0 != str");
}
