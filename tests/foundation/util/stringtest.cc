//------------------------------------------------------------------------------
//  tests/foundation/util/stringtest.cc
//------------------------------------------------------------------------------
#include "util/string.h"
#include "math/float2.h"
#include "math/float4.h"
#include "math/matrix44.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

using Util::Array;
using Util::String;

namespace Util
{
// Placed in namespace Util so that GoogleTest finds it by argument lookup. The quotes make leading
// and trailing blanks visible in failure messages.
static void
PrintTo(const String& s, std::ostream* os)
{
    *os << '"' << s.AsCharPtr() << '"';
}
} // namespace Util

namespace
{
/// true when the text lives inside the object, not in a heap buffer
bool
IsLocal(const String& s)
{
    // Compares integers because the text and the object may be unrelated, and the language leaves
    // the order of such pointers open.
    uintptr_t text = (uintptr_t)s.AsCharPtr();
    uintptr_t obj = (uintptr_t)&s;
    return (text >= obj) && (text < obj + sizeof(String));
}

std::vector<std::string>
ToVector(const Array<String>& a)
{
    // Standard strings in a vector can be compared in one step, and a failure prints both lists.
    // Each text is read up to its first zero.
    std::vector<std::string> v;
    for (const String& s : a) v.push_back(s.AsCharPtr());
    return v;
}

std::string
Repeat(char c, int n)
{
    return std::string((size_t)n, c);
}
} // namespace

//------------------------------------------------------------------------------
//  storage
//------------------------------------------------------------------------------
TEST(StringTest, TextsUpTo19BytesStayInTheObject)
{
    // 19 characters and their terminator take 20 bytes, the most the object can hold. The lengths
    // lie on both sides of that limit.
    for (int len : { 0, 1, 18, 19, 20, 21, 200 })
    {
        std::string text = Repeat('x', len);
        String s(text.c_str());
        EXPECT_EQ(IsLocal(s), len <= 19) << "length " << len;
        EXPECT_EQ(s.Length(), len);
        EXPECT_STREQ(s.AsCharPtr(), text.c_str());
    }
}

// The heap buffer is observed through its address: a new buffer is always
// allocated before the old one is freed, so a move means a reallocation.
namespace
{
struct GrowthCase
{
    // Becomes part of the test name, so it has to be unique and made of letters and digits.
    const char* name;
    int startLength;      // set first
    int appendLength;     // then appended (0: nothing)
    int lastFittingLength; // texts set up to this length keep the buffer
};

void
PrintTo(const GrowthCase& c, std::ostream* os)
{
    *os << c.name;
}
} // namespace

class StringGrowthTest : public testing::TestWithParam<GrowthCase> {};

TEST_P(StringGrowthTest, HeapBufferSizeFollowsSetAndAppendRules)
{
    const GrowthCase& c = GetParam();
    String s(Repeat('a', c.startLength).c_str());
    // An append length of 0 adds nothing, so the buffer keeps the size that the set gave it.
    s.AppendRange(Repeat('b', c.appendLength).c_str(), c.appendLength);
    ASSERT_FALSE(IsLocal(s));
    const char* buffer = s.AsCharPtr();
    // The temporary lives until the end of the statement, and the string must have copied the
    // characters by then.
    s = Repeat('c', c.lastFittingLength).c_str();
    EXPECT_EQ(s.AsCharPtr(), buffer);
    s = "short";
    EXPECT_EQ(s.AsCharPtr(), buffer) << "a short text keeps using the heap buffer";
    // One character more than the buffer can hold has to move the text.
    s = Repeat('d', c.lastFittingLength + 1).c_str();
    EXPECT_NE(s.AsCharPtr(), buffer);
    // Also checks that the text arrived whole after the move.
    EXPECT_EQ(s, String(Repeat('d', c.lastFittingLength + 1).c_str()));
}

// Setting allocates just the text and its terminator, 21 bytes for 20 characters. An append that
// grows takes half as much again as the new length: 20 characters get 30 bytes and 25 get 37. The
// last fitting length is one less than the buffer because of the terminator.
INSTANTIATE_TEST_SUITE_P(Cases, StringGrowthTest, testing::Values(
    GrowthCase{ "SetOf20Allocates21", 20, 0, 20 },
    GrowthCase{ "SetOf100Allocates101", 100, 0, 100 },
    GrowthCase{ "AppendPast19Allocates30", 19, 1, 29 },
    GrowthCase{ "AppendFrom5To25Allocates37", 5, 20, 36 }),
    [](const testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

TEST(StringTest, NullAssignmentReturnsToTheLocalBuffer)
{
    String s(Repeat('x', 40).c_str());
    s = "abc";
    EXPECT_FALSE(IsLocal(s));
    // Null gives the heap buffer up, while the short text assigned before it stayed there.
    s = (const char*)nullptr;
    EXPECT_TRUE(IsLocal(s));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ(s.AsCharPtr(), "");
}

TEST(StringTest, RepeatedAppendsBuildTheText)
{
    String s;
    std::string expected;
    // 300 rounds give 900 characters, so the text passes from the object to the heap and then
    // outgrows several buffers.
    for (int i = 0; i < 300; i++)
    {
        s.Append("ab");
        s += String("c");
        expected += "abc";
    }
    EXPECT_STREQ(s.AsCharPtr(), expected.c_str());
    EXPECT_EQ(s.Length(), (int)expected.size());
    EXPECT_EQ((String("left") + String("right")), "leftright");
}

TEST(StringTest, CopiesAreDeepAndStopAtTheFirstZero)
{
    String a(Repeat('q', 30).c_str());
    String b(a);
    // Writing to the copy must not show in the original, so the two can't share a buffer.
    b[0] = 'z';
    EXPECT_EQ(a[0], 'q');
    String withZero;
    // Set stores the given number of bytes, including the zero in the middle, so the length is 5.
    // The copy below reads up to the first zero and keeps 2.
    withZero.Set("ab\0cd", 5);
    EXPECT_EQ(withZero.Length(), 5);
    String copy(withZero);
    EXPECT_EQ(copy.Length(), 2);
    const String& alias = copy;
    // Assigning a string to itself must keep the text; releasing or clearing the target first
    // would lose it.
    copy = alias;
    EXPECT_EQ(copy, "ab");
}

TEST(StringTest, MovesHandOverTheHeapBuffer)
{
    // 30 characters are too many for the object, so there is a heap buffer to hand over.
    String heap(Repeat('m', 30).c_str());
    const char* buffer = heap.AsCharPtr();
    String moved(std::move(heap));
    EXPECT_EQ(moved.AsCharPtr(), buffer);
    // The source must let go of the buffer it gave away, or both strings would free it. It ends
    // empty and back on its local storage.
    EXPECT_TRUE(heap.IsEmpty());
    EXPECT_TRUE(IsLocal(heap));
    String local("short");
    // A text stored inside its object can't be handed over by pointer and has to be copied. The
    // target drops the heap buffer it had taken over before.
    moved = std::move(local);
    EXPECT_EQ(moved, "short");
    EXPECT_TRUE(IsLocal(moved));
    EXPECT_TRUE(local.IsEmpty());

    Array<String> many;
    // The texts have 1 to 31 characters, so the growing array relocates strings of both storage
    // kinds. One that still referred to its old place would show a wrong text.
    for (int i = 0; i < 100; i++) many.Append(String::FromInt(i) + String(Repeat('x', i % 30).c_str()));
    for (int i = 0; i < 100; i++) EXPECT_EQ(std::string(many[i].AsCharPtr()), std::to_string(i) + Repeat('x', i % 30));
}

TEST(StringTest, ReserveKeepsTheText)
{
    String s("keep me");
    // The text would fit in the object, but the requested 64 bytes do not, so it moves to the
    // heap.
    s.Reserve(64);
    EXPECT_FALSE(IsLocal(s));
    EXPECT_EQ(s, "keep me");
    const char* buffer = s.AsCharPtr();
    // Asking for less than is already there neither shrinks nor moves the buffer.
    s.Reserve(32);
    EXPECT_EQ(s.AsCharPtr(), buffer);
    // 7 characters and 56 more make 63, which with the terminator use the reserved 64 bytes
    // exactly.
    s.AppendRange(Repeat('x', 56).c_str(), 56);
    EXPECT_EQ(s.AsCharPtr(), buffer);
}

//------------------------------------------------------------------------------
//  ranges taken from the string's own text (use-after-free and overlap under ASan)
//------------------------------------------------------------------------------
TEST(StringTest, AppendOfOwnTextSurvivesReallocation)
{
    // Doubling keeps length 3 in the object, takes 10 and 19 from the object to the heap, and
    // starts on the heap for 25 and 60.
    for (int len : { 3, 10, 19, 25, 60 })
    {
        std::string text;
        for (int i = 0; i < len; i++) text += (char)('a' + i % 26);
        String s(text.c_str());
        // The source is the buffer that growing replaces, so its bytes have to be copied before
        // the old buffer is freed.
        s.AppendRange(s.AsCharPtr(), s.Length());
        EXPECT_EQ(std::string(s.AsCharPtr()), text + text) << "length " << len;
        // Repeats the check through the operator, on a text that is now twice as long.
        s += s;
        EXPECT_EQ(std::string(s.AsCharPtr()), text + text + text + text) << "length " << len;
    }
}

TEST(StringTest, SetFromOwnTextIsOverlapSafe)
{
    String local("0123456789");
    // Source bytes 2 to 7 overlap target bytes 0 to 5, which a plain memcpy does not allow.
    local.Set(local.AsCharPtr() + 2, 6);
    EXPECT_EQ(local, "234567");
    String heap("0123456789abcdefghijklmnopqrstuvwxyz");
    // The same on the heap: the source lies in the buffer being written, which must not be freed
    // or overwritten too early.
    heap.Set(heap.AsCharPtr() + 3, 20);
    EXPECT_EQ(heap, "3456789abcdefghijklm");
    // Plain assignment from a pointer into the own text has to obey the same rule.
    heap = heap.AsCharPtr() + 10;
    EXPECT_EQ(heap, "defghijklm");
}

//------------------------------------------------------------------------------
//  formatting and conversions
//------------------------------------------------------------------------------
TEST(StringTest, FormatCutsAt4095Characters)
{
    // The lengths lie on both sides of 512 and 4096; the text and its terminator can take at most
    // 4096 bytes.
    for (int len : { 0, 7, 511, 512, 513, 4094, 4095, 4096, 5000 })
    {
        std::string text = Repeat('f', len);
        // Starts with other text to show that Format replaces it and does not append.
        String s("previous text that must be replaced");
        s.Format("%s", text.c_str());
        size_t kept = std::min<size_t>((size_t)len, 4095);
        EXPECT_EQ(s.Length(), (int)kept) << "length " << len;
        EXPECT_EQ(std::string(s.AsCharPtr()), text.substr(0, kept)) << "length " << len;
    }
}

TEST(StringTest, FormatMayReadItsOwnText)
{
    String s(Repeat('p', 600).c_str());
    // The first argument points into the string being written, so the old text must stay intact
    // until the formatting is finished.
    s.Format("%s/%s", s.AsCharPtr(), "tail");
    EXPECT_EQ(std::string(s.AsCharPtr()), Repeat('p', 600) + "/tail");
}

TEST(StringTest, NumberAndBoolTexts)
{
    String s;
    s.SetInt(-42);
    EXPECT_EQ(s, "-42");
    s.SetFloat(1.5f);
    // Floats are written with six decimals, as printf does for %f.
    EXPECT_EQ(s, "1.500000");
    s.SetBool(true);
    EXPECT_EQ(s, "true");
    s.SetBool(false);
    EXPECT_EQ(s, "false");
    EXPECT_EQ(String::FromInt(7), "7");
    EXPECT_EQ(String::FromFloat(-0.25f), "-0.250000");
    // Leading blanks are skipped and reading stops at the first character that is not a digit.
    // Text without a number gives 0.
    EXPECT_EQ(String("  12abc").AsInt(), 12);
    EXPECT_EQ(String("abc").AsInt(), 0);
    EXPECT_FLOAT_EQ(String("2.5e1").AsFloat(), 25.0f);
}

namespace
{
TEST(StringTest, VectorAndMatrixTexts)
{
    String s;
    s.SetFloat4(Math::float4(1.0f, -2.5f, 0.0f, 1.0f));
    // Four floats are joined by a bare comma, the matrix below by a comma and a blank. Both forms
    // can be read back.
    EXPECT_EQ(s, "1.000000,-2.500000,0.000000,1.000000");
    EXPECT_EQ(s.AsFloat4(), Math::float4(1.0f, -2.5f, 0.0f, 1.0f));

    Math::matrix44 m(Math::float4(1, 2, 3, 4), Math::float4(5, 6, 7, 8), Math::float4(9, 10, 11, 12), Math::float4(13, 14, 15, 16));
    s.SetMatrix44(m);
    EXPECT_EQ(std::string(s.AsCharPtr()),
              "1.000000, 2.000000, 3.000000, 4.000000, 5.000000, 6.000000, 7.000000, 8.000000, "
              "9.000000, 10.000000, 11.000000, 12.000000, 13.000000, 14.000000, 15.000000, 16.000000");
    // Small whole numbers survive the trip through text exactly, so comparing for equality is
    // fine.
    EXPECT_EQ(s.AsMatrix44(), m);

    // Commas, blanks and tabs all separate numbers, and a run of them counts as one separator.
    EXPECT_EQ(String("0.5,\t-3").AsFloat2(), Math::float2(0.5f, -3.0f));
    EXPECT_EQ(String(" 1 2, 3\t4 ").AsFloat4(), Math::float4(1, 2, 3, 4));
}

TEST(StringDeathTest, VectorTextsNeedTheirNumberCount)
{
    // The count has to match exactly: three numbers are too many for a float2 and too few for a
    // float4.
    EXPECT_DEATH(String("1, 2, 3").AsFloat2(), "tokens.Size\\(\\) == 2");
    EXPECT_DEATH(String("1, 2, 3").AsFloat4(), "tokens.Size\\(\\) == 4");
    EXPECT_DEATH(String("1, 2, 3, 4").AsMatrix44(), "tokens.Size\\(\\) == 16");
}

struct BoolCase
{
    const char* text;
    bool value;
};

// Shows the word itself when a case fails.
void
PrintTo(const BoolCase& c, std::ostream* os)
{
    *os << c.text;
}
} // namespace

class StringBoolTest : public testing::TestWithParam<BoolCase> {};

TEST_P(StringBoolTest, BoolWordsIgnoreCase)
{
    String s(GetParam().text);
    // Asked before AsBool, which stops the program on a word it does not know.
    EXPECT_TRUE(s.IsValidBool());
    EXPECT_EQ(s.AsBool(), GetParam().value);
}

// Each of the four word pairs appears with both its values and in mixed case.
INSTANTIATE_TEST_SUITE_P(Words, StringBoolTest, testing::Values(
    BoolCase{ "no", false }, BoolCase{ "YES", true }, BoolCase{ "off", false }, BoolCase{ "On", true },
    BoolCase{ "False", false }, BoolCase{ "tRUE", true }, BoolCase{ "0", false }, BoolCase{ "1", true }));

TEST(StringDeathTest, UnknownBoolWordIsAnError)
{
    EXPECT_FALSE(String("maybe").IsValidBool());
    EXPECT_FALSE(String("").IsValidBool());
    // The whole word has to match; a known word with a letter added is rejected, and so is the
    // empty text.
    EXPECT_FALSE(String("yess").IsValidBool());
    EXPECT_DEATH(String("maybe").AsBool(), "Invalid string value for bool!");
}

//------------------------------------------------------------------------------
//  tokenizing
//------------------------------------------------------------------------------
namespace
{
struct TokenCase
{
    // Owns its characters because some cases are built at run time by Repeat.
    std::string text;
    const char* separators;
    std::vector<std::string> tokens;
};

void
PrintTo(const TokenCase& c, std::ostream* os)
{
    *os << c.text.substr(0, 40);
}
} // namespace

class StringTokenizeTest : public testing::TestWithParam<TokenCase> {};

TEST_P(StringTokenizeTest, SplitsAtRunsOfSeparators)
{
    const TokenCase& c = GetParam();
    Array<String> tokens;
    // An entry left in the array shows that Tokenize empties it before it adds tokens.
    tokens.Append("left over from before");
    // The source string is a temporary that is gone after this statement, so the tokens must be
    // copies and not pointers into it.
    SizeT num = String(c.text.c_str()).Tokenize(c.separators, tokens);
    EXPECT_EQ(num, (SizeT)c.tokens.size());
    EXPECT_EQ(ToVector(tokens), c.tokens);
    // The overload that returns an array has to agree with the one that fills it.
    EXPECT_EQ(ToVector(String(c.text.c_str()).Tokenize(c.separators)), c.tokens);
}

// Leading, trailing and repeated separators give no empty tokens, so ",,a,,b," yields two and a
// text of separators none. Any character of the set separates. The long case shows that tokens of
// 600 characters come through uncut.
INSTANTIATE_TEST_SUITE_P(Cases, StringTokenizeTest, testing::Values(
    TokenCase{ ",,a,,b,", ",", { "a", "b" } },
    TokenCase{ "", ",", {} },
    TokenCase{ ",;,", ",;", {} },
    TokenCase{ "one two\tthree", " \t", { "one", "two", "three" } },
    TokenCase{ "noseparator", ",", { "noseparator" } },
    TokenCase{ Repeat('a', 600) + " " + Repeat('b', 300), " ", { Repeat('a', 600), Repeat('b', 300) } }));

namespace
{
struct FenceCase
{
    const char* text;
    std::vector<std::string> tokens;
};

void
PrintTo(const FenceCase& c, std::ostream* os)
{
    *os << c.text;
}
} // namespace

class StringFenceTest : public testing::TestWithParam<FenceCase> {};

TEST_P(StringFenceTest, FencedTokensKeepTheirSeparators)
{
    const FenceCase& c = GetParam();
    Array<String> tokens;
    tokens.Append("left over from before");
    // The separators apply outside the quotes; between two quotes the text is taken as one token.
    SizeT num = String(c.text).Tokenize(" ", '"', tokens);
    EXPECT_EQ(num, (SizeT)c.tokens.size());
    EXPECT_EQ(ToVector(tokens), c.tokens);
    EXPECT_EQ(ToVector(String(c.text).Tokenize(" ", '"')), c.tokens);
}

// A closing quote ends its token, so the next may follow without a separator, and an empty pair
// gives an empty token. A quote that is never closed is dropped and the rest is split as usual. A
// quote inside a token is an ordinary character, as in a"b.
INSTANTIATE_TEST_SUITE_P(Cases, StringFenceTest, testing::Values(
    FenceCase{ "first \"middle word\" last", { "first", "middle word", "last" } },
    FenceCase{ "  \"a b\"\"c d\"  ", { "a b", "c d" } },
    FenceCase{ "x \"\" y", { "x", "", "y" } },
    FenceCase{ "open \"no close here", { "open", "no", "close", "here" } },
    FenceCase{ "\"", {} },
    FenceCase{ "a\"b c", { "a\"b", "c" } }));

//------------------------------------------------------------------------------
//  searching and editing
//------------------------------------------------------------------------------
TEST(StringTest, FindReturnsFirstIndexAtOrAfterStart)
{
    String s("abcabcab");
    EXPECT_EQ(s.FindStringIndex("bc", 0), 1);
    EXPECT_EQ(s.FindStringIndex("bc", 2), 4);
    // The last "bc" begins at 4, so a search from 5 finds nothing and returns -1.
    EXPECT_EQ(s.FindStringIndex("bc", 5), -1);
    EXPECT_EQ(s.FindStringIndex("cab", 0), 2);
    // "abc" matches twice, but the character after it never does.
    EXPECT_EQ(s.FindStringIndex("abcd", 0), -1);
    EXPECT_EQ(s.FindCharIndex('c', 0), 2);
    EXPECT_EQ(s.FindCharIndex('c', 3), 5);
    EXPECT_EQ(s.FindCharIndex('z', 0), -1);
    // On an empty string the start index is not checked; on any other it has to be below the
    // length.
    EXPECT_EQ(String().FindCharIndex('a', 5), -1);
}

TEST(StringDeathTest, IndexAssertions)
{
    String s("abc");
    // The index equal to the length is allowed and reads the terminator.
    EXPECT_EQ(s[3], 0);
    EXPECT_DEATH(s[4], "i <= this->strLen");
    // A negative index is caught by the same assertion.
    EXPECT_DEATH(s[-1], "i <= this->strLen");
    // Searches are stricter than indexing: the start may not be equal to the length.
    EXPECT_DEATH(s.FindStringIndex("a", 3), "startIndex < this->strLen");
    EXPECT_DEATH(s.FindStringIndex("", 0), "s.IsValid\\(\\)");
    EXPECT_DEATH(s.FindCharIndex('a', 3), "startIndex < this->strLen");
    EXPECT_DEATH(s.ExtractRange(4, 0), "from <= this->strLen");
    // Start and count are checked together: 1 + 3 goes past the length of 3.
    EXPECT_DEATH(s.ExtractRange(1, 3), "\\(from \\+ numChars\\) <= this->strLen");
    EXPECT_DEATH(s.TerminateAtIndex(3), "index < this->strLen");
}

TEST(StringDeathTest, ArgumentAssertions)
{
    String s("abc");
    EXPECT_DEATH(s.AppendRange(nullptr, 1), "append");
    EXPECT_DEATH(s.Append((const char*)nullptr), "0 != str");
    EXPECT_DEATH(s.Trim(""), "charSet.IsValid\\(\\)");
    EXPECT_DEATH(s.SubstituteString("", "x"), "matchStr.IsValid\\(\\)");
    // The cast to void marks the unused result of the comparison as intended.
    EXPECT_DEATH((void)(s == (const char*)nullptr), "0 != cStr");
    // The new size must be larger than the text with its terminator; 4 is not larger than 3 + 1.
    EXPECT_DEATH(s.Alloc(4), "newSize > \\(this->strLen \\+ 1\\)");
}

TEST(StringTest, CuttingAndTrimming)
{
    String s("hello world");
    EXPECT_EQ(s.ExtractRange(6, 5), "world");
    EXPECT_EQ(s.ExtractToEnd(6), "world");
    // Starting exactly at the end is valid and gives an empty string.
    EXPECT_EQ(s.ExtractToEnd(11), "");
    s.TerminateAtIndex(5);
    EXPECT_EQ(s, "hello");
    EXPECT_EQ(s.Length(), 5);

    String path("name.ext;junk");
    // Cuts at the first character that is in the set, here the dot at 4, whatever the order within
    // the set. The new length is returned.
    EXPECT_EQ(path.Strip(";."), 4);
    EXPECT_EQ(path, "name");
    // Without a match the text stays whole and its full length comes back.
    EXPECT_EQ(path.Strip("#"), 4);

    String padded(" \t padded text \n ");
    // Three copies, since each trim changes its string in place.
    String left(padded), right(padded), both(padded);
    left.TrimLeft(" \t\n");
    right.TrimRight(" \t\n");
    both.Trim(" \t\n");
    EXPECT_EQ(left, "padded text \n ");
    EXPECT_EQ(right, " \t padded text");
    EXPECT_EQ(both, "padded text");
    String allTrimmed("    ");
    // A text made up of trimmed characters ends up empty, so neither side may run past the other.
    allTrimmed.Trim(" ");
    EXPECT_TRUE(allTrimmed.IsEmpty());
}

TEST(StringTest, Substitution)
{
    String s("aaa-aaa");
    // The search goes on behind each replacement: in "aaa" the first two letters become "b" and
    // the third is left over.
    s.SubstituteString("aa", "b");
    EXPECT_EQ(s, "ba-ba");
    // An empty replacement deletes the matches, while an empty search text is an error.
    s.SubstituteString("-", "");
    EXPECT_EQ(s, "baba");
    // The replacement is longer than the match, so the result of 34 characters no longer fits in
    // the object.
    s.SubstituteString("ba", "long replacement ");
    EXPECT_EQ(s, "long replacement long replacement ");
    s.SubstituteChar(' ', '_');
    EXPECT_EQ(s, "long_replacement_long_replacement_");
    // The first argument is a set, so each vowel is replaced on its own.
    s.ReplaceChars("aeiou", '*');
    EXPECT_EQ(s, "l*ng_r*pl*c*m*nt_l*ng_r*pl*c*m*nt_");
    String back("a\\b\\c");
    back.ConvertBackslashes();
    EXPECT_EQ(back, "a/b/c");
}

TEST(StringTest, CharacterSetsAndCase)
{
    EXPECT_TRUE(String("abcab").CheckValidCharSet("abc"));
    EXPECT_FALSE(String("abcd").CheckValidCharSet("abc"));
    // An empty text has no character outside the set and passes.
    EXPECT_TRUE(String("").CheckValidCharSet("abc"));
    EXPECT_TRUE(String("x.y").ContainsCharFromSet("./"));
    EXPECT_FALSE(String("xy").ContainsCharFromSet("./"));
    String s("MiXed \xc4 Case");
    // Changes ASCII letters alone; the byte 0xC4 stays as it is in both directions.
    s.ToLower();
    EXPECT_EQ(s, "mixed \xc4 case");
    s.ToUpper();
    EXPECT_EQ(s, "MIXED \xc4 CASE");
    String first("word");
    first.FirstCharToUpper();
    EXPECT_EQ(first, "Word");
    String empty;
    // There is no first character to change, and the string must stay empty.
    empty.FirstCharToUpper();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(String::IsDigit('7'));
    // Bytes above 127 are negative where char is signed; they must not be taken for letters.
    EXPECT_FALSE(String::IsAlpha('\xe9'));
    EXPECT_TRUE(String::IsAlNum('z'));
    EXPECT_TRUE(String::IsLower('a'));
    EXPECT_TRUE(String::IsUpper('A'));
}

TEST(StringTest, ConcatenateJoinsWithSeparator)
{
    Array<String> parts;
    // Separators go between parts, so neither an empty list nor a single part gets one.
    EXPECT_EQ(String::Concatenate(parts, ", "), "");
    parts.Append("a");
    EXPECT_EQ(String::Concatenate(parts, ", "), "a");
    parts.Append("b");
    parts.Append("c");
    EXPECT_EQ(String::Concatenate(parts, ", "), "a, b, c");
}

//------------------------------------------------------------------------------
//  hashing, patterns, comparison
//------------------------------------------------------------------------------
TEST(StringTest, HashCodeValues)
{
    // reference values computed independently of this code
    EXPECT_EQ(String("").HashCode(), 0);
    EXPECT_EQ(String("a").HashCode(), 1244566594);
    EXPECT_EQ(String("home").HashCode(), 325432750);
    EXPECT_EQ(String("Core::RefCounted").HashCode(), 391775771);
    // Covers bytes above 127, where signed and unsigned characters would feed different values
    // into the hash.
    EXPECT_EQ(String("\xe9t\xe9").HashCode(), 1023465389);
    EXPECT_EQ(String("textures:system/white.dds").HashCode(), 1571196320);
}

namespace
{
struct PatternCase
{
    const char* str;
    const char* pattern;
    bool match;
};

void
PrintTo(const PatternCase& c, std::ostream* os)
{
    *os << c.str << " ~ " << c.pattern;
}
} // namespace

class StringPatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(StringPatternTest, MatchesWholeText)
{
    const PatternCase& c = GetParam();
    // The pattern has to cover the whole text, not just a part of it.
    EXPECT_EQ(String::MatchPattern(c.str, c.pattern), c.match) << c.str << " ~ " << c.pattern;
}

// In the second case the question mark stands for "t" and [a-e] for "d". Matching respects case, a
// set without its closing bracket matches nothing here, "**" accepts an empty text, and a
// backslash makes the star an ordinary character.
INSTANTIATE_TEST_SUITE_P(Cases, StringPatternTest, testing::Values(
    PatternCase{ "texture.dds", "*.dds", true },
    PatternCase{ "texture.dds", "tex?ure.[a-e]ds", true },
    PatternCase{ "texture.dds", "*.DDS", false },
    PatternCase{ "texture.dds", "tex?ure.[a-e", false },
    PatternCase{ "", "**", true },
    PatternCase{ "a*c", "a\\*c", true }));

TEST(StringTest, ComparisonUsesUnsignedBytes)
{
    // Order follows byte values and not the alphabet: "Z" is 0x5A and "a" is 0x61.
    EXPECT_TRUE(String("Zebra") < String("apple"));
    // As an unsigned byte 0xE9 lies above "z" at 0x7A; as a signed one it would be negative and
    // come first.
    EXPECT_TRUE(String("z") < String("\xe9"));
    EXPECT_TRUE(String("\xe9") > String("z"));
    // A text that is the beginning of another sorts before it.
    EXPECT_TRUE(String("ab") < String("abc"));
    EXPECT_TRUE(String("abc") <= String("abc"));
    EXPECT_TRUE(String("abd") >= String("abc"));
    EXPECT_TRUE(String("abc") == "abc");
    EXPECT_TRUE("abc" == String("abc"));
    EXPECT_TRUE(String("abc") != "abd");
    EXPECT_TRUE(String("abc") != String("ab"));
    // Results are 1, -1 and 0 rather than some positive or negative difference.
    EXPECT_EQ(String::StrCmp("b", "a"), 1);
    EXPECT_EQ(String::StrCmp("a", "\xe9"), -1);
    EXPECT_EQ(String::StrCmp("same", "same"), 0);
    EXPECT_EQ(String::StrLen("four"), 4);
    // The result points at the character found, so the rest of the text begins with it.
    EXPECT_STREQ(String::StrChr("a/b", '/'), "/b");
}

//------------------------------------------------------------------------------
//  paths
//------------------------------------------------------------------------------
namespace
{
struct PathCase
{
    const char* path;
    const char* fileName;
    const char* toLastSlash;
    const char* dirName;
    const char* lastDirName;
    const char* extension;
};

// Prints the path alone, since the expected parts show up in the failing comparison anyway.
void
PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.path;
}
} // namespace

class StringPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(StringPathTest, SplitsPaths)
{
    const PathCase& c = GetParam();
    String p(c.path);
    EXPECT_EQ(p.ExtractFileName(), c.fileName);
    // Keeps the slash at the end, so this part and the file name together give the whole path.
    EXPECT_EQ(p.ExtractToLastSlash(), c.toLastSlash);
    EXPECT_EQ(p.ExtractDirName(), c.dirName);
    EXPECT_EQ(p.ExtractLastDirName(), c.lastDirName);
    EXPECT_EQ(p.GetFileExtension(), c.extension);
    // A path has to accept its own extension, including the empty one.
    EXPECT_TRUE(p.CheckFileExtension(c.extension));
}

// A slash at the end means no file name, and the directory name then goes one level up: "a/b/"
// gives "a/". A backslash divides the path when there is no slash, as in "x\y\z.hx2". The colon
// also ends a directory name, so "textures:sky/" gives "sky".
INSTANTIATE_TEST_SUITE_P(Cases, StringPathTest, testing::Values(
    PathCase{ "a/b/c.txt", "c.txt", "a/b/", "a/b/", "b", "txt" },
    PathCase{ "a/b/", "", "a/b/", "a/", "", "" },
    PathCase{ "a/b/c/", "", "a/b/c/", "a/b/", "b", "" },
    PathCase{ "file", "file", "", "file", "", "" },
    PathCase{ "textures:sky/blue.dds", "blue.dds", "textures:sky/", "textures:sky/", "sky", "dds" },
    PathCase{ "a/b\\c", "b\\c", "a/", "a/", "", "" },
    PathCase{ "x\\y\\z.hx2", "z.hx2", "x\\y\\", "x\\y\\", "y", "hx2" },
    PathCase{ "dir.x/file", "file", "dir.x/", "dir.x/", "", "x/file" },
    PathCase{ "", "", "", "", "", "" }));

TEST(StringTest, LastSlashPrefersSlashOverLaterBackslash)
{
    String p("a/b\\c");
    // Stops the test here on null, before the pointer is used in a subtraction.
    ASSERT_NE(p.GetLastSlash(), nullptr);
    EXPECT_EQ(p.GetLastSlash() - p.AsCharPtr(), 1);
    // Without any slash or backslash the colon is taken, here at index 4.
    String assign("home:");
    ASSERT_NE(assign.GetLastSlash(), nullptr);
    EXPECT_EQ(assign.GetLastSlash() - assign.AsCharPtr(), 4);
    EXPECT_EQ(String("plain").GetLastSlash(), nullptr);
}

TEST(StringTest, FileExtensionChecksAndStrips)
{
    String mesh("meshes:tower.nvx2");
    EXPECT_TRUE(mesh.CheckFileExtension("nvx2"));
    EXPECT_FALSE(mesh.CheckFileExtension("NVX2"));
    // The extension is compared as a whole, so its beginning is not enough, and case counts too.
    EXPECT_FALSE(mesh.CheckFileExtension("nvx"));
    mesh.StripFileExtension();
    EXPECT_EQ(mesh, "meshes:tower");
    // With no dot left, stripping again changes nothing.
    mesh.StripFileExtension();
    EXPECT_EQ(mesh, "meshes:tower");
}

//------------------------------------------------------------------------------
//  encodings
//------------------------------------------------------------------------------
TEST(StringTest, AnsiToUtf8EncodesHighBytes)
{
    String s("caf\xe9 \xff!");
    // Two high bytes become two bytes each, so 7 characters grow to 9.
    s.ANSItoUTF8();
    EXPECT_EQ(s, "caf\xc3\xa9 \xc3\xbf!");
    // Undoes the step above in place, which works because each character in the text fits one
    // byte.
    s.UTF8toANSI();
    EXPECT_EQ(s, "caf\xe9 \xff!");
}

namespace
{
struct Utf8Case
{
    const char* name;
    std::string utf8;
    std::string ansi;
};

void
PrintTo(const Utf8Case& c, std::ostream* os)
{
    *os << c.name;
}
} // namespace

class StringUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(StringUtf8Test, DecodesInPlace)
{
    String s;
    // Passes the length along instead of relying on a search for the terminator.
    s.Set(GetParam().utf8.data(), (SizeT)GetParam().utf8.size());
    s.UTF8toANSI();
    EXPECT_EQ(std::string(s.AsCharPtr()), GetParam().ansi);
    // The stored length must follow the shortened text and not keep the byte count of the input.
    EXPECT_EQ(s.Length(), (SizeT)GetParam().ansi.size());
}

// A character that does not fit one byte gives a single question mark however many bytes it took,
// so "a" with a three-byte character and "!" becomes "a?!".
INSTANTIATE_TEST_SUITE_P(Cases, StringUtf8Test, testing::Values(
    Utf8Case{ "Ascii", "plain", "plain" },
    Utf8Case{ "TwoByteBelow256", "\xc3\xa9t\xc3\xa9", "\xe9t\xe9" },
    Utf8Case{ "TwoByteAbove255", "a\xc4\x80z", "a?z" },
    Utf8Case{ "ThreeByte", "a\xe2\x82\xac!", "a?!" },
    Utf8Case{ "FourByte", "\xf0\x9f\x98\x80x", "?x" },
    // a sequence cut off by the end of the text is dropped, never read past the terminator
    Utf8Case{ "TruncatedTwoByte", "ab\xc3", "ab" },
    Utf8Case{ "TruncatedFourByte", "ab\xf0\x9f", "ab" }),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(StringTest, CopyToBufferReportsWhetherTheTextFitted)
{
    char buf[6];
    // Five characters and the terminator fill the six bytes exactly.
    EXPECT_TRUE(String("abcde").CopyToBuffer(buf, sizeof(buf)));
    EXPECT_STREQ(buf, "abcde");
    // A longer text is cut, but still ends with a terminator; the result is false so that the
    // caller can tell.
    EXPECT_FALSE(String("abcdef").CopyToBuffer(buf, sizeof(buf)));
    EXPECT_STREQ(buf, "abcde");
}

TEST(StringDeathTest, EncodingAssertions)
{
    String empty;
    // Converting an empty string is refused by an assertion and not treated as nothing to do.
    EXPECT_DEATH(empty.ANSItoUTF8(), "!this->IsEmpty\\(\\)");
    char buf[4];
    EXPECT_DEATH(String("x").CopyToBuffer(nullptr, 4), "0 != buf");
    // The buffer must have room for at least one character beside the terminator.
    EXPECT_DEATH(String("x").CopyToBuffer(buf, 1), "bufSize > 1");
}
