//------------------------------------------------------------------------------
//  tests/foundation/util/stringconvertertest.cc
//------------------------------------------------------------------------------
#include "util/win32/win32stringconverter.h"
#include "util/string.h"

#include "support/python.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string
ToHex(const std::string& bytes)
{
    // Hex keeps malformed bytes and zeros readable in failure messages and lets them pass through
    // a command line.
    return TestSupport::ToHex(bytes.data(), bytes.size());
}

std::string
WideToHex(const char16_t* wide, SizeT count)
{
    std::string bytes;
    // Writes the low byte first to match Python's utf-16-le output: the unit 0x20AC becomes the
    // bytes AC 20.
    for (SizeT i = 0; i < count; i++) { bytes += (char)(wide[i] & 0xFF); bytes += (char)(wide[i] >> 8); }
    return ToHex(bytes);
}

/// runs a Python expression over every input given as hex (in "h"), one hex result per line
std::vector<std::string>
PythonOverHex(const std::string& expression, const std::vector<std::string>& inputs)
{
    // The expression is pasted into the loop, sees the input as the bytes object h, and must
    // itself give bytes because hex() is called on the result.
    std::string script = "import sys\nfor arg in sys.argv[1:]:\n    h = bytes.fromhex(arg[1:])\n    print((" + expression + ").hex())\n";
    std::string args;
    // The x in front keeps an empty input present as an argument; the script cuts it off again
    // with arg[1:].
    for (const auto& in : inputs) args += " x" + ToHex(in);
    std::istringstream out(TestSupport::RunPython(script.c_str(), args));
    std::vector<std::string> lines;
    // An empty result still prints an empty line, so line n belongs to input n. Callers check the
    // number of lines before they index into them.
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

/// UTF-8 inputs: valid text of every sequence length and the common kinds of malformed input
const std::vector<std::string> Utf8Inputs =
{
    "",
    "plain ascii",
    "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",  // 2, 3, 4 bytes, highest code point
    "\x80 stray continuation",
    "\xC0\xAF overlong slash",
    "\xE0\x80\xAF overlong three",
    "\xED\xA0\x80 encoded surrogate",
    "\xF4\x90\x80\x80 above U+10FFFF",
    "\xF5\xFE\xFF bad leads",
    "cut \xE2\x82 in the middle",
    "cut at the end \xF0\x9F\x98",
    "\xC3",
};
} // namespace

TEST(StringConverterTest, UTF8ToWideMatchesPythonDecoding)
{
    // Python's "replace" puts U+FFFD in place of malformed input. bytes(2) adds one zero unit
    // because the converter's count includes the terminator: an empty input gives count 1.
    std::vector<std::string> expected = PythonOverHex("h.decode(\"utf-8\", \"replace\").encode(\"utf-16-le\") + bytes(2)", Utf8Inputs);
    ASSERT_EQ(expected.size(), Utf8Inputs.size());
    for (size_t i = 0; i < Utf8Inputs.size(); i++)
    {
        char16_t wide[128];
        // The size is passed in bytes, not in characters, so 128 units are given as 256.
        SizeT count = Win32StringConverter::UTF8ToWide(Utf8Inputs[i].c_str(), wide, sizeof(wide));
        EXPECT_EQ(WideToHex(wide, count), expected[i]) << "input " << i;
        // Behind the counted terminator the converter writes one more zero, which the count leaves
        // out.
        EXPECT_EQ(wide[count], 0) << "input " << i;
    }
}

TEST(StringConverterTest, UTF8ToWideWritesNonBmpCharactersAsSurrogatePairs)
{
    char16_t wide[8];
    // The count is two surrogates and the terminator. For U+1F600, subtracting 0x10000 leaves
    // 0xF600; its upper bits give 0xD800 + 0x3D and its lower ten bits 0xDC00 + 0x200.
    ASSERT_EQ(Win32StringConverter::UTF8ToWide("\xF0\x9F\x98\x80", wide, sizeof(wide)), 3);
    EXPECT_EQ(wide[0], 0xD83D);
    EXPECT_EQ(wide[1], 0xDE00);
    EXPECT_EQ(wide[2], 0);
}

TEST(StringConverterTest, UTF8ToWideUsesAtMostHalfTheBytesLessOneCharacter)
{
    // "abc", its terminator and the extra zero need exactly 10 bytes
    char16_t wide[5] = { 1, 1, 1, 1, 1 };
    // 10 bytes are 5 units; one is kept for the extra zero, which leaves 4 for "abc" and its
    // terminator.
    EXPECT_EQ(Win32StringConverter::UTF8ToWide("abc", wide, 10), 4);
    EXPECT_EQ(std::u16string(wide), u"abc");
    // The array was filled with ones, so a zero here was written by the converter.
    EXPECT_EQ(wide[4], 0);
}

TEST(StringConverterDeathTest, UTF8ToWideFailures)
{
    char16_t wide[8];
    // 8 bytes are 4 units, and less the extra zero 3 remain, one too few for "abc" and its
    // terminator.
    EXPECT_DEATH(Win32StringConverter::UTF8ToWide("abc", wide, 8), "failed to convert string '%s' to wide char");
    // a surrogate pair is never split
    EXPECT_DEATH(Win32StringConverter::UTF8ToWide("\xF0\x9F\x98\x80", wide, 6), "failed to convert string");
    // An odd size, a size of 2 and a null source are stopped by the argument assertion, before any
    // conversion is tried.
    EXPECT_DEATH(Win32StringConverter::UTF8ToWide("abc", wide, 7),
                 "\\(0 != src\\) && \\(0 != dst\\) && \\(dstMaxBytes > 2\\) && \\(\\(dstMaxBytes & 1\\) == 0\\)");
    EXPECT_DEATH(Win32StringConverter::UTF8ToWide("abc", wide, 2), "dstMaxBytes > 2");
    EXPECT_DEATH(Win32StringConverter::UTF8ToWide(0, wide, 8), "0 != src");
}

namespace
{
struct ByteCase
{
    std::string input;
    std::string expected;
};

// GoogleTest finds this overload by argument lookup and uses it to print a failing case. Hex is
// used because the bytes need not be printable text.
void
PrintTo(const ByteCase& c, std::ostream* os)
{
    *os << ToHex(c.input) << " -> " << ToHex(c.expected);
}

class AnsiToUtf8Test : public testing::TestWithParam<ByteCase> {};
class Utf8ToAnsiTest : public testing::TestWithParam<ByteCase> {};
} // namespace

TEST_P(AnsiToUtf8Test, EncodesHighBytesAsTwoBytes)
{
    const ByteCase& c = GetParam();
    // In the worst case each byte becomes two, plus one for the terminator. The X fill makes a
    // missing terminator show up in the compared text.
    std::vector<char> dst(2 * c.input.size() + 1, 'X');
    SizeT len = Win32StringConverter::ANSItoUTF8(c.input.c_str(), dst.data(), (SizeT)dst.size());
    // The length leaves out the terminator, unlike the count from UTF8ToWide.
    EXPECT_EQ(len, (SizeT)c.expected.size());
    EXPECT_EQ(std::string(dst.data()), c.expected);
}

// A byte from 0x80 up is split into its top two and low six bits: 0xE9 gives 0xC0 | 3 = 0xC3 and
// 0x80 | 0x29 = 0xA9. 0x7F is the last byte kept as it is.
INSTANTIATE_TEST_SUITE_P(Cases, AnsiToUtf8Test, testing::Values(
    ByteCase{"", ""},
    ByteCase{"abc", "abc"},
    ByteCase{"caf\xE9", "caf\xC3\xA9"},
    ByteCase{"\x80\xBF\xC0\xFF", "\xC2\x80\xC2\xBF\xC3\x80\xC3\xBF"},
    ByteCase{"\x7F", "\x7F"}));

TEST_P(Utf8ToAnsiTest, ConvertsInPlaceByByteRules)
{
    const ByteCase& c = GetParam();
    // Works on a copy because the conversion overwrites its input. That is possible in place since
    // no sequence becomes longer.
    std::string text = c.input;
    SizeT len = Win32StringConverter::UTF8toANSI(text.data());
    EXPECT_EQ(len, (SizeT)c.expected.size());
    // The std::string still has its old size, so the text is read through c_str() up to the new
    // terminator.
    EXPECT_EQ(std::string(text.c_str()), c.expected);
}

// A two-byte sequence joins two bits of the lead with six of the follower: 0xC3 0xA9 gives 0xC0 |
// 0x29 = 0xE9. With the unchecked follower 0x41 the same rule gives 0xC0 | 0x01 = 0xC1.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToAnsiTest, testing::Values(
    ByteCase{"", ""},
    ByteCase{"abc", "abc"},
    ByteCase{"caf\xC3\xA9!", "caf\xE9!"},
    ByteCase{"\xC2\x80\xC3\xBF", "\x80\xFF"},
    ByteCase{"\xC4\x80x", "?x"},                              // U+0100 is not one byte
    ByteCase{"\xE2\x82\xAC!", "?!"},                          // three bytes
    ByteCase{"\xF0\x9F\x98\x80!", "?!"},                      // four bytes
    ByteCase{"\xF8\x88\x80\x80\x80!", "?!"},                  // five bytes
    ByteCase{"\xFC\x84\x80\x80\x80\x80!", "?!"},              // six bytes
    ByteCase{"\xC3\x41z", "\xC1z"},                           // following bytes are not checked
    ByteCase{"\x80\xBF\xFE\xFF", "\x80\xBF\xFE\xFF"},         // no lead byte: kept
    // sequences cut short by the end of the text end the conversion instead of reading past it
    ByteCase{"ab\xC3", "ab"},
    ByteCase{"ab\xE2\x82", "ab"},
    ByteCase{"ab\xF0\x9F\x98", "ab"},
    ByteCase{"ab\xFC\x84\x80\x80\x80", "ab"}));

TEST(StringConverterTest, UTF8toANSIStopsAtTheTerminatorOfACutShortSequence)
{
    // the bytes behind the terminator must not become part of the text
    char text[] = { 'a', '\xC3', 0, 'Z', 'Z', 0 };
    // The cut lead byte is dropped and not replaced by a question mark, as a complete sequence
    // above U+00FF would be, so just the "a" counts.
    EXPECT_EQ(Win32StringConverter::UTF8toANSI(text), 1);
    EXPECT_STREQ(text, "a");
}

TEST(StringConverterDeathTest, ANSItoUTF8ChecksTheDestinationSize)
{
    char dst[4];
    // One byte for "a", two for 0xE9 and one for the terminator make 4, so 3 bytes fail and 4 are
    // exactly enough.
    EXPECT_DEATH(Win32StringConverter::ANSItoUTF8("a\xE9", dst, 3), "\\(numBytes");
    EXPECT_EQ(Win32StringConverter::ANSItoUTF8("a\xE9", dst, 4), 3);
}

TEST(StringConverterTest, AnsiCodePageToUTF8MatchesWindows1252)
{
    std::string allBytes;
    // Starts at 1 because a zero byte would end the C string.
    for (int b = 1; b < 256; b++) allBytes += (char)b;
    // Windows-1252 leaves some byte values undefined. Python decodes those to U+FFFD, which the
    // expression turns into the question mark expected from the converter.
    std::vector<std::string> expected = PythonOverHex("h.decode(\"cp1252\", \"replace\").replace(\"\\ufffd\", \"?\").encode(\"utf-8\")", { allBytes });
    ASSERT_EQ(expected.size(), 1u);
    // 255 bytes of at most three UTF-8 bytes each need 765 bytes plus the terminator, so nothing
    // is cut here.
    char dst[1024];
    SizeT len = Win32StringConverter::AnsiCodePageToUTF8(allBytes.c_str(), dst, sizeof(dst));
    EXPECT_EQ(ToHex(std::string(dst, len)), expected[0]);
    EXPECT_EQ(dst[len], 0);
}

TEST(StringConverterTest, UTF8ToAnsiCodePageMatchesWindows1252)
{
    std::vector<std::string> inputs = Utf8Inputs;
    // Adds characters that sit between 0x80 and 0x9F in the code page, such as the euro sign at
    // 0x80, and others without a place there, such as U+0081 and U+0100, which become question
    // marks.
    inputs.push_back("\xE2\x82\xAC\xE2\x80\x9A\xC5\xA0\xC5\xB8\xE2\x84\xA2 \xC2\x81\xC2\x9D \xC2\xA0\xC3\xBF \xC4\x80");
    std::vector<std::string> expected = PythonOverHex("h.decode(\"utf-8\", \"replace\").encode(\"cp1252\", \"replace\")", inputs);
    ASSERT_EQ(expected.size(), inputs.size());
    for (size_t i = 0; i < inputs.size(); i++)
    {
        char dst[128];
        SizeT len = Win32StringConverter::UTF8ToAnsiCodePage(inputs[i].c_str(), dst, sizeof(dst));
        EXPECT_EQ(ToHex(std::string(dst, len)), expected[i]) << "input " << i;
    }
}

TEST(StringConverterTest, CodePageConversionsNeverSplitACharacter)
{
    char dst[4] = { 'X', 'X', 'X', 'X' };
    // 'a' and the euro sign need 4 bytes; 3 bytes of room hold only the 'a'
    EXPECT_EQ(Win32StringConverter::AnsiCodePageToUTF8("a\x80", dst, 3), 4);
    // The returned length is that of the whole converted text, so a result not below the buffer
    // size, here 4 against 3, tells that the text was cut.
    EXPECT_STREQ(dst, "a");
    EXPECT_EQ(Win32StringConverter::UTF8ToAnsiCodePage("\xE2\x82\xAC\xC3\xA9z", dst, 3), 3);
    // Three characters would take 3 bytes, but the terminator needs one of them, so the "z" is
    // left out.
    EXPECT_STREQ(dst, "\x80\xE9");
}

TEST(StringConverterTest, WideToUTF8MatchesPythonEncoding)
{
    // UTF-16 inputs as little-endian bytes: plain, non-BMP pairs, unpaired surrogates
    std::vector<std::u16string> inputs =
    {
        u"", u"plain", u"caf\u00e9 \u20ac", u"\U0001F600\U0010FFFF",
        std::u16string(1, (char16_t)0xD83D), std::u16string({ (char16_t)0xD83D, u'A' }),
        std::u16string({ (char16_t)0xDE00, u'A' }), std::u16string({ (char16_t)0xDC00, (char16_t)0xD83D }),
        std::u16string({ (char16_t)0xD83D, (char16_t)0xD83D, (char16_t)0xDE00 }),
    };
    std::vector<std::string> inputBytes;
    // Takes the units as they lie in memory, two bytes each and without terminator; on a
    // little-endian machine that is the form the Python expression decodes.
    for (const auto& in : inputs) inputBytes.push_back(std::string((const char*)in.data(), in.size() * 2));
    // Unpaired surrogates decode to U+FFFD, so 0xD83D followed by "A" is expected as EF BF BD 41.
    std::vector<std::string> expected = PythonOverHex("h.decode(\"utf-16-le\", \"replace\").encode(\"utf-8\")", inputBytes);
    ASSERT_EQ(expected.size(), inputs.size());
    for (size_t i = 0; i < inputs.size(); i++)
    {
        Util::String utf8 = Win32StringConverter::WideToUTF8(inputs[i].c_str());
        EXPECT_EQ(ToHex(utf8.AsCharPtr()), expected[i]) << "input " << i;
    }
}

TEST(StringConverterTest, ValidTextSurvivesTheRoundTrip)
{
    // The last text has 1022 bytes, the longest that WideToUTF8 accepts.
    Util::String texts[] = { "", "ascii", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", std::string(1022, 'x').c_str() };
    for (const Util::String& text : texts)
    {
        char16_t wide[2048];
        Win32StringConverter::UTF8ToWide(text, wide, sizeof(wide));
        Util::String back = Win32StringConverter::WideToUTF8(wide);
        EXPECT_EQ(std::string(back.AsCharPtr()), std::string(text.AsCharPtr()));
    }
}

TEST(StringConverterDeathTest, WideToUTF8TakesAtMost1022Bytes)
{
    // 1023 characters and the terminator fill the 1024-byte buffer exactly; the conversion works,
    // but the strict size check refuses the result.
    std::u16string exact(1023, u'x');
    EXPECT_DEATH(Win32StringConverter::WideToUTF8(exact.c_str()), "numBytesWritten < sizeof\\(dstBuf\\)");
    // One character more no longer fits at all, so the conversion itself fails, with a different
    // message.
    std::u16string longer(1024, u'x');
    EXPECT_DEATH(Win32StringConverter::WideToUTF8(longer.c_str()), "WideToUTF8\\(\\): failed to convert string!");
    // 341 three-byte characters need 1024 bytes with the terminator
    std::u16string euros(341, u'\u20ac');
    EXPECT_DEATH(Win32StringConverter::WideToUTF8(euros.c_str()), "numBytesWritten < sizeof\\(dstBuf\\)");
    EXPECT_DEATH(Win32StringConverter::WideToUTF8(0), "0 != src");
}
