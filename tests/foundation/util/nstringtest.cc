//------------------------------------------------------------------------------
//  tests/foundation/util/nstringtest.cc
//------------------------------------------------------------------------------
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "mathlib/vector4.h"
#include "util/dictionary.h"
#include "util/nstring.h"
#include "util/string.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using Util::Array;

// gtest finds this overload by argument-dependent lookup, so it has to stand in the namespace of
// nString, the global one. Failed comparisons then print the text in quotes.
static void
PrintTo(const nString& s, std::ostream* os)
{
    *os << '"' << s.Get() << '"';
}

namespace
{
/// true when the text lives inside the object, not in a heap buffer
bool
IsLocal(const nString& s)
{
    // The addresses are compared as integers because ordering pointers into unrelated objects has
    // no specified result.
    uintptr_t text = (uintptr_t)s.Get();
    uintptr_t obj = (uintptr_t)&s;
    return (text >= obj) && (text < obj + sizeof(nString));
}

// Turns the array into standard types, which gtest can compare and print element by element.
std::vector<std::string>
ToVector(const Array<nString>& a)
{
    std::vector<std::string> v;
    for (const nString& s : a) v.push_back(s.Get());
    return v;
}

std::string
Repeat(char c, int n)
{
    return std::string((size_t)n, c);
}

// Gives the components as a vector, so that == compares them exactly and a failure prints all of
// them.
std::vector<float>
Floats(const vector3& v)
{
    return { v.x, v.y, v.z };
}

std::vector<float>
Floats(const vector4& v)
{
    return { v.x, v.y, v.z, v.w };
}

// Copies the text out, so that std::string does the comparing and a fault in nString's own
// operators can't hide a wrong text.
std::string
Text(const nString& s)
{
    return std::string(s.Get());
}
} // namespace

//------------------------------------------------------------------------------
//  storage
//------------------------------------------------------------------------------
TEST(nStringTest, TextsUpTo39BytesStayInTheObject)
{
    // 39 and 40 lie on both sides of the limit: with its terminating zero a text of 39 characters
    // takes 40 bytes, the most that stays in the object.
    for (int len : { 0, 1, 38, 39, 40, 41, 300 })
    {
        std::string text = Repeat('x', len);
        nString s(text.c_str());
        EXPECT_EQ(IsLocal(s), len <= 39) << "length " << len;
        EXPECT_EQ(s.Length(), len);
        EXPECT_EQ(Text(s), text);
    }
    // The cast selects the const char* constructor. A null pointer gives an empty string, for
    // which IsValid() is false.
    nString null((const char*)nullptr);
    EXPECT_TRUE(null.IsEmpty());
    EXPECT_FALSE(null.IsValid());
}

// The heap buffer is observed through its address: a new buffer is always
// allocated before the old one is freed, so a move means a reallocation.
namespace
{
// Describes a string that is set to startLength characters and then extended by appendLength,
// which together decide the size of its heap buffer.
struct GrowthCase
{
    const char* name;
    int startLength;
    int appendLength;
    // The longest text the resulting buffer can hold, which is its size in bytes less one for the
    // terminating zero: 60 bytes hold 59 characters.
    int lastFittingLength;
};

void
PrintTo(const GrowthCase& c, std::ostream* os)
{
    *os << c.name;
}
} // namespace

class nStringGrowthTest : public testing::TestWithParam<GrowthCase> {};

// Measures the buffer size from outside: a text of lastFittingLength must leave the address as it
// is, and one character more must change it. Both together pin the size to the byte.
TEST_P(nStringGrowthTest, HeapBufferSizeFollowsSetAndAppendRules)
{
    const GrowthCase& c = GetParam();
    nString s(Repeat('a', c.startLength).c_str());
    // An appendLength of 0 changes nothing, so the first case shows the size that setting the text
    // alone allocates.
    s.AppendRange(Repeat('b', c.appendLength).c_str(), c.appendLength);
    // The address of a local text says nothing about heap buffers, so the test stops here if the
    // string never left the object.
    ASSERT_FALSE(IsLocal(s));
    const char* buffer = s.Get();
    // The temporary std::string lives until the end of the full statement, so its c_str() is valid
    // during the assignment.
    s = Repeat('c', c.lastFittingLength).c_str();
    EXPECT_EQ(s.Get(), buffer);
    s = "abc";
    EXPECT_EQ(s.Get(), buffer) << "a short text keeps using the heap buffer";
    s = Repeat('d', c.lastFittingLength + 1).c_str();
    EXPECT_NE(s.Get(), buffer);
    EXPECT_EQ(Text(s), Repeat('d', c.lastFittingLength + 1));
}

// Setting allocates just the length plus one: 40 characters take 41 bytes. After an append the
// size is one and a half times the new length, rounded down: 39 + 1 = 40 gives 60 bytes, 40 + 1 =
// 41 gives 61, and 10 + 40 = 50 gives 75. The last column is one less each time.
INSTANTIATE_TEST_SUITE_P(Cases, nStringGrowthTest, testing::Values(
    GrowthCase{ "SetOf40Allocates41", 40, 0, 40 },
    GrowthCase{ "AppendPast39Allocates60", 39, 1, 59 },
    GrowthCase{ "AppendOnHeapGrowsByHalf", 40, 1, 60 },
    GrowthCase{ "AppendFrom10To50Allocates75", 10, 40, 74 }),
    [](const testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

TEST(nStringTest, ClearAndNullAssignmentReturnToTheLocalBuffer)
{
    nString s(Repeat('x', 50).c_str());
    // Clear() must give up the heap buffer, whereas assigning a short text such as "abc" keeps it.
    s.Clear();
    EXPECT_TRUE(IsLocal(s));
    EXPECT_TRUE(s.IsEmpty());
    s = Repeat('y', 50).c_str();
    // Assigning a null pointer acts like Clear(): the text is empty and lies in the object again.
    s = (const char*)nullptr;
    EXPECT_TRUE(IsLocal(s));
    EXPECT_EQ(Text(s), "");
}

TEST(nStringTest, AppendingAndConcatenation)
{
    nString s;
    std::string expected;
    // Each round adds four characters by three different routes. The 800 characters at the end
    // pass the local limit and force repeated reallocation, and the text must survive each of
    // these moves.
    for (int i = 0; i < 200; i++)
    {
        s.Append("xy");
        s += nString("z");
        s.AppendInt(i % 10);
        expected += "xyz" + std::to_string(i % 10);
    }
    EXPECT_EQ(Text(s), expected);
    EXPECT_EQ(s.Length(), (int)expected.size());
    EXPECT_EQ(nString("left") + nString("right"), "leftright");
    nString same("unchanged");
    // A count of zero or below leaves the text alone, even though the source pointer is valid.
    same.AppendRange("ignored", 0);
    same.AppendRange("ignored", -3);
    EXPECT_EQ(same, "unchanged");
}

TEST(nStringTest, CopiesAreDeep)
{
    nString a(Repeat('q', 45).c_str());
    nString b(a);
    nString c;
    c = a;
    // The two copies are changed at different indices, so the checks on a tell whether the copy
    // constructor (index 0) or the assignment (index 1) shares its buffer.
    b[0] = 'z';
    c[1] = 'w';
    EXPECT_EQ(a[0], 'q');
    EXPECT_EQ(a[1], 'q');
    // Self-assignment by way of a reference. An assignment that released its buffer before copying
    // would read freed text here.
    const nString& alias = a;
    a = alias;
    EXPECT_EQ(Text(a), Repeat('q', 45));
}

TEST(nStringTest, MovesHandOverTheHeapBuffer)
{
    nString heap(Repeat('m', 50).c_str());
    // Remembered before the move, because an equal address afterwards proves that the buffer was
    // handed over and not copied.
    const char* buffer = heap.Get();
    nString moved(std::move(heap));
    EXPECT_EQ(moved.Get(), buffer);
    // The source must no longer refer to the buffer, or both destructors would free it. It is left
    // as an empty local string.
    EXPECT_TRUE(heap.IsEmpty());
    EXPECT_TRUE(IsLocal(heap));
    nString local("short");
    // A local text lies inside its source object, so there is no buffer to hand over and the
    // characters have to be copied. The target also gives up the heap buffer it got above.
    moved = std::move(local);
    EXPECT_EQ(moved, "short");
    EXPECT_TRUE(IsLocal(moved));
    EXPECT_TRUE(local.IsEmpty());
}

TEST(nStringTest, SingleStringsAndArraysUseTheClassAllocator)
{
    nString* one = new nString(Repeat('h', 60).c_str());
    EXPECT_EQ(Text(*one), Repeat('h', 60));
    delete one;
    // The array form must be paired with delete[]. Its elements are default-constructed and
    // therefore empty.
    nString* many = new nString[3];
    many[2] = "third";
    EXPECT_EQ(Text(many[2]), "third");
    EXPECT_TRUE(many[0].IsEmpty());
    delete[] many;
}

//------------------------------------------------------------------------------
//  ranges taken from the string's own text
//------------------------------------------------------------------------------
TEST(nStringTest, AppendOfOwnTextSurvivesReallocation)
{
    // The lengths cover each place where the buffer can change: 3 stays local through both
    // doublings (6, then 12), 20 and 39 move to the heap at the first one (40 and 78), and 45 and
    // 100 start there.
    for (int len : { 3, 20, 39, 45, 100 })
    {
        std::string text;
        for (int i = 0; i < len; i++) text += (char)('a' + i % 26);
        nString s(text.c_str());
        // The source points into the buffer that the append may replace, so the old buffer has to
        // stay alive until its text has been copied.
        s.AppendRange(s.Get(), s.Length());
        EXPECT_EQ(Text(s), text + text) << "length " << len;
        // The same through operator+=, where the argument is the string itself and its length
        // changes during the call.
        s += s;
        EXPECT_EQ(Text(s), text + text + text + text) << "length " << len;
    }
}

// Unlike AppendRange(), Set() doesn't accept a source within the string's own text. The check
// covers the whole text and not only its first byte, in the local buffer as well as on the heap.
TEST(nStringDeathTest, SetFromOwnTextIsRefused)
{
    nString local("local text");
    EXPECT_DEATH(local.Set(local.Get(), 5), "from != to");
    EXPECT_DEATH(local.Set(local.Get() + 2, 3), "from != to");
    nString heap(Repeat('h', 60).c_str());
    EXPECT_DEATH(heap.Set(heap.Get() + 10, 20), "from != to");
    // Assigning a const char* meets the same check, so even s = s.Get() stops. Assigning the
    // nString itself is allowed.
    EXPECT_DEATH(heap = heap.Get(), "from != to");
}

//------------------------------------------------------------------------------
//  comparison and hashing
//------------------------------------------------------------------------------
TEST(nStringTest, ComparisonUsesUnsignedBytes)
{
    EXPECT_TRUE(nString("abc") == nString("abc"));
    EXPECT_FALSE(nString("abc") == nString("ab"));
    EXPECT_TRUE(nString("abc") != nString("abd"));
    // A null pointer compares equal to an empty string and unequal to any text, with the pointer
    // on either side.
    EXPECT_TRUE(nString() == (const char*)nullptr);
    EXPECT_FALSE(nString("x") == (const char*)nullptr);
    EXPECT_TRUE(nString("x") != (const char*)nullptr);
    EXPECT_FALSE(nString() != (const char*)nullptr);
    EXPECT_TRUE("abc" == nString("abc"));
    EXPECT_TRUE((const char*)nullptr == nString());
    // The order follows the byte values and is case-sensitive: 'Z' is 90 and 'a' is 97.
    EXPECT_TRUE(nString("Zebra") < nString("apple"));
    // As an unsigned byte 0x80 is 128 and sorts after 'z' (122). Where char is signed, comparing
    // plain chars would take it as -128 and reverse the order.
    EXPECT_TRUE(nString("z") < nString("\x80"));
    EXPECT_TRUE(nString("\xff") > nString("~"));
    EXPECT_FALSE(nString("same") < nString("same"));
}

TEST(nStringTest, HashCodeMatchesTheFoundationString)
{
    // reference values computed independently of this code
    EXPECT_EQ(nString("").HashCode(), 0);
    // Fixed values pin the algorithm itself. The loop below compares two implementations and would
    // still pass if both changed in the same way.
    EXPECT_EQ(nString("home").HashCode(), 325432750);
    EXPECT_EQ(nString("\xe9t\xe9").HashCode(), 1023465389);
    // Bytes above 127 are included because a hash that sign-extends them gives another result than
    // one that reads them as unsigned.
    for (const char* text : { "a", "Core::RefCounted", "textures:system/white.dds", "\x80\xff\x7f" })
    {
        EXPECT_EQ(nString(text).HashCode(), Util::String(text).HashCode()) << text;
        EXPECT_GE(nString(text).HashCode(), 0);
    }
}

//------------------------------------------------------------------------------
//  searching and editing
//------------------------------------------------------------------------------
TEST(nStringTest, FindReturnsFirstIndexAtOrAfterStart)
{
    nString s("abcabcab");
    EXPECT_EQ(s.FindStringIndex("bc", 0), 1);
    // The match at index 1 lies before the start, so the next one, at 4, is found.
    EXPECT_EQ(s.FindStringIndex("bc", 2), 4);
    EXPECT_EQ(s.FindStringIndex("ab", 6), 6);
    // Only "ab" is left from index 6, and a partial match at the end doesn't count.
    EXPECT_EQ(s.FindStringIndex("abc", 6), -1);
    // For FindStringIndex() a start at or beyond the length just finds nothing. FindCharIndex()
    // asserts on such a start unless the string is empty.
    EXPECT_EQ(s.FindStringIndex("a", 8), -1);
    EXPECT_EQ(s.FindStringIndex("a", 100), -1);
    EXPECT_EQ(s.FindCharIndex('c'), 2);
    EXPECT_EQ(s.FindCharIndex('c', 3), 5);
    EXPECT_EQ(s.FindCharIndex('z', 0), -1);
    EXPECT_EQ(nString().FindCharIndex('a', 7), -1);
    // The character is given as 233. A text byte that was sign-extended to -23 would never equal
    // it.
    EXPECT_EQ(nString("\xe9x").FindCharIndex(0xe9), 0);
}

TEST(nStringDeathTest, IndexAssertions)
{
    nString s("abc");
    // An index equal to the length is allowed and reads the terminating zero; one further stops.
    EXPECT_EQ(s[3], 0);
    EXPECT_DEATH(s[4], "\\(i >= 0\\) && \\(i <= this->strLen\\)");
    EXPECT_DEATH(s[-1], "\\(i >= 0\\) && \\(i <= this->strLen\\)");
    EXPECT_DEATH(s.FindCharIndex('a', 3), "\\(startIndex >= 0\\) && \\(startIndex < this->strLen\\)");
    EXPECT_DEATH(s.TerminateAtIndex(3), "\\(index >= 0\\) && \\(index < this->strLen\\)");
    // The start may equal the length as long as no characters are asked for, so 4 is the first bad
    // start for "abc".
    EXPECT_DEATH(s.ExtractRange(4, 0), "\\(from >= 0\\) && \\(from <= this->strLen\\)");
    // The start is valid here, but 2 + 2 = 4 runs past the length of 3.
    EXPECT_DEATH(s.ExtractRange(2, 2), "\\(from \\+ numChars\\) <= this->strLen");
}

TEST(nStringDeathTest, ArgumentAssertions)
{
    nString s("abc");
    EXPECT_DEATH(s.AppendRange(nullptr, 2), "append");
    EXPECT_DEATH(s.TrimLeft(""), "charSet.IsValid\\(\\)");
    EXPECT_DEATH(s.ReplaceCharacters("", 'x'), "charSet.IsValid\\(\\)");
    // Only the string to search for must not be empty. An empty replacement is allowed and deletes
    // the matches.
    EXPECT_DEATH(s.Replace("", "x"), "matchStr.IsValid\\(\\)");
}

TEST(nStringTest, CuttingTrimmingReplacing)
{
    nString s("hello world");
    EXPECT_EQ(s.ExtractRange(6, 5), "world");
    // Taking nothing from the very end is valid and gives an empty string.
    EXPECT_EQ(s.ExtractRange(11, 0), "");
    s.TerminateAtIndex(5);
    EXPECT_EQ(s, "hello");

    nString padded(" \t padded text that lives on the heap \n ");
    // Two copies, so that each trim is seen alone: it must leave the blanks at the other end in
    // place.
    nString left(padded), right(padded);
    left.TrimLeft(" \t\n");
    right.TrimRight(" \t\n");
    EXPECT_EQ(left, "padded text that lives on the heap \n ");
    EXPECT_EQ(right, " \t padded text that lives on the heap");
    nString empty;
    empty.TrimLeft(" ");
    empty.TrimRight(" ");
    EXPECT_TRUE(empty.IsEmpty());
    nString blanks("   ");
    // Each character belongs to the set, so trimming has to stop at the start of the text and not
    // run on before it.
    blanks.TrimRight(" ");
    EXPECT_TRUE(blanks.IsEmpty());

    nString r("aaa-aaa");
    // Matches are taken from left to right without overlap: in "aaa" the first two characters
    // become "b" and the third is left over, giving "ba".
    r.Replace("aa", "b");
    EXPECT_EQ(r, "ba-ba");
    r.Replace("-", "");
    EXPECT_EQ(r, "baba");
    // The text grows from 4 to 64 characters, 2 * 31 + 2, and so no longer fits into the object.
    r.Replace("b", "a much longer replacement text ");
    EXPECT_EQ(r, "a much longer replacement text aa much longer replacement text a");
    r.ReplaceCharacters(" ", '_');
    EXPECT_EQ(r, "a_much_longer_replacement_text_aa_much_longer_replacement_text_a");

    nString lower("MiXeD \xc4");
    // Only ASCII letters change case; the byte 0xc4 has to come through as it is.
    lower.ToLower();
    EXPECT_EQ(lower, "mixed \xc4");

    nString cut("name=value;rest");
    // The first character of the text that is in the set decides, not the order of the set: '='
    // comes before ';' in the text.
    cut.CutAtCharSet(";=");
    EXPECT_EQ(cut, "name");
    EXPECT_EQ(cut.Length(), 4);
    // Without a match the whole text stays.
    cut.CutAtCharSet("#");
    EXPECT_EQ(cut, "name");
}

TEST(nStringTest, CharacterSetChecks)
{
    EXPECT_TRUE(nString("abcab").CheckValidCharSet("abc"));
    EXPECT_FALSE(nString("abcd").CheckValidCharSet("abc"));
    EXPECT_TRUE(nString().CheckValidCharSet("abc"));
    // The check looks at the characters used, not at the number they form, so "1-2" passes
    // although it isn't a single number.
    for (const char* valid : { "1.5", "-2e10", " +3.25\t", "1-2" })
    {
        EXPECT_TRUE(nString(valid).IsValidFloat()) << valid;
    }
    // An empty text fails, and of the exponent letters only the lower-case one is accepted.
    for (const char* invalid : { "", "1,5", "abc", "1.5f", "E" })
    {
        EXPECT_FALSE(nString(invalid).IsValidFloat()) << invalid;
    }
}

//------------------------------------------------------------------------------
//  paths
//------------------------------------------------------------------------------
namespace
{
// A path together with the result expected from each of the splitting methods.
struct PathCase
{
    const char* path;
    const char* fileName;
    const char* dirName;
    const char* extension;
    const char* stripped;
};

void
PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.path;
}
} // namespace

class nStringPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(nStringPathTest, SplitsPaths)
{
    const PathCase& c = GetParam();
    nString p(c.path);
    EXPECT_EQ(p.ExtractFileName(), c.fileName);
    EXPECT_EQ(p.ExtractDirName(), c.dirName);
    EXPECT_EQ(p.GetExtension(), c.extension);
    // For a path without an extension this asks for an empty one, which must be confirmed too.
    EXPECT_TRUE(p.CheckExtension(c.extension));
    // Changes the string in place, so it has to come after the checks that need the full path.
    p.StripExtension();
    EXPECT_EQ(p, c.stripped);
}

// In these cases '/' and ':' separate directories and a backslash doesn't. A trailing slash gives
// an empty file name and drops the last directory, so "a/b/c/" has the directory "a/b/". The
// extension starts after the last dot of the whole path, even if a slash follows: "dir.x/file"
// yields "x/file" and is stripped to "dir". Without a separator the directory name is the whole
// text.
INSTANTIATE_TEST_SUITE_P(Cases, nStringPathTest, testing::Values(
    PathCase{ "a/b/c.txt", "c.txt", "a/b/", "txt", "a/b/c" },
    PathCase{ "a/b/c/", "", "a/b/", "", "a/b/c/" },
    PathCase{ "a\\b/c", "c", "a\\b/", "", "a\\b/c" },
    PathCase{ "a/b\\c", "b\\c", "a/", "", "a/b\\c" },
    PathCase{ "home:data.hx2", "data.hx2", "home:", "hx2", "home:data" },
    PathCase{ "dir.x/file", "file", "dir.x/", "x/file", "dir" },
    PathCase{ "plain", "plain", "plain", "", "plain" }));

TEST(nStringTest, CheckExtensionIsExact)
{
    EXPECT_TRUE(nString("tower.nvx2").CheckExtension("nvx2"));
    EXPECT_FALSE(nString("tower.nvx2").CheckExtension("NVX2"));
    // Without a dot there is no extension, even if the whole name equals the one asked for.
    EXPECT_FALSE(nString("tower").CheckExtension("tower"));
}

//------------------------------------------------------------------------------
//  tokenizing
//------------------------------------------------------------------------------
TEST(nStringTest, TokenizeSkipsEmptyTokens)
{
    // Separators at the start, at the end or in a row produce no tokens, so the result can be an
    // empty array.
    EXPECT_EQ(ToVector(nString(",,a,,b,").Tokenize(",")), (std::vector<std::string>{ "a", "b" }));
    EXPECT_EQ(ToVector(nString(",,,").Tokenize(",")), std::vector<std::string>{});
    std::string longText = Repeat('l', 700) + " \t" + Repeat('m', 50);
    EXPECT_EQ(ToVector(nString(longText.c_str()).Tokenize(" \t")), (std::vector<std::string>{ Repeat('l', 700), Repeat('m', 50) }));
}

TEST(nStringTest, TokenizeIntoArrayAppendsAndCounts)
{
    Array<nString> tokens;
    tokens.Append("kept");
    // The return value counts the tokens added by this call, not the size of the array, which
    // already holds "kept" and is never cleared.
    EXPECT_EQ(nString("one two").Tokenize(" ", tokens), 2);
    EXPECT_EQ(nString("  three ").Tokenize(" ", tokens), 1);
    EXPECT_EQ(nString("").Tokenize(" ", tokens), 0);
    EXPECT_EQ(ToVector(tokens), (std::vector<std::string>{ "kept", "one", "two", "three" }));
}

namespace
{
// A text to split at blanks with '"' as the fence, and the tokens expected from it.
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

class nStringFenceTest : public testing::TestWithParam<FenceCase> {};

TEST_P(nStringFenceTest, FencedTokensKeepTheirSeparators)
{
    const FenceCase& c = GetParam();
    EXPECT_EQ(ToVector(nString(c.text).TokenizeFenced(" ", '"')), c.tokens);
}

// An empty fenced pair gives an empty token, which plain Tokenize() would skip. A closing fence
// ends its token even without a separator after it, so "x y" and "z" come out apart. A fence that
// is never closed keeps nothing together: "open ended" is split at the blank, and a lone fence at
// the end adds no token.
INSTANTIATE_TEST_SUITE_P(Cases, nStringFenceTest, testing::Values(
    FenceCase{ "name \"quoted value\"", { "name", "quoted value" } },
    FenceCase{ "a \"\" b", { "a", "", "b" } },
    FenceCase{ "\"x y\"\"z\"", { "x y", "z" } },
    FenceCase{ "tail \"open ended", { "tail", "open", "ended" } },
    FenceCase{ "tail \"", { "tail" } },
    FenceCase{ "\"a\"b c", { "a", "b", "c" } },
    FenceCase{ "   ", {} }));

TEST(nStringTest, ParseKeyValuePairsReadsNamesAndQuotedValues)
{
    // Blanks around '=' are dropped, line breaks and tabs separate pairs like spaces do, and
    // quotes keep "Iron Gate" together.
    Util::Dictionary<nString, nString> pairs =
        nString::ParseKeyValuePairs("name=tower  title = \"Iron Gate\"\n\tsize=3 empty=\"\" name=again");
    ASSERT_EQ(pairs.Size(), 5);
    EXPECT_EQ(pairs["title"], "Iron Gate");
    EXPECT_EQ(pairs["size"], "3");
    EXPECT_EQ(pairs["empty"], "");
    // Both entries called "name" are kept, which makes five pairs. They are counted by index
    // because a lookup by key returns only one of them.
    int names = 0;
    for (IndexT i = 0; i < pairs.Size(); i++)
    {
        if (pairs.KeyAtIndex(i) == "name") names++;
    }
    EXPECT_EQ(names, 2);
    EXPECT_TRUE(nString::ParseKeyValuePairs("").IsEmpty());
}

TEST(nStringDeathTest, ParseKeyValuePairsNeedsPairs)
{
    // The text yields three tokens, and an odd number means that a name has no value.
    EXPECT_DEATH(nString::ParseKeyValuePairs("a=1 b"), "0 == \\(tokens.Size\\(\\) & 1\\)");
}

//------------------------------------------------------------------------------
//  conversions and formatting
//------------------------------------------------------------------------------
TEST(nStringTest, NumberAndBoolTexts)
{
    nString s;
    s.SetInt(-17);
    EXPECT_EQ(s, "-17");
    s.SetBool(true);
    EXPECT_EQ(s, "true");
    EXPECT_EQ(nString::FromInt(2147483647), "2147483647");
    EXPECT_EQ(nString::FromFloat(3.25f), "3.250000");
    EXPECT_EQ(nString::FromBool(false), "false");
    // Reading stops at the first character that can't belong to the number, and a text without
    // leading digits gives 0.
    EXPECT_EQ(nString("42abc").AsInt(), 42);
    EXPECT_EQ(nString("abc").AsInt(), 0);
    // out of range: clamped rather than undefined
    EXPECT_EQ(nString("99999999999").AsInt(), INT_MAX);
    EXPECT_EQ(nString("-99999999999").AsInt(), INT_MIN);
    EXPECT_EQ(nString("1e99").AsFloat(), HUGE_VALF);
    EXPECT_FLOAT_EQ(nString("-1.25").AsFloat(), -1.25f);
    EXPECT_FLOAT_EQ(nString("x1").AsFloat(), 0.0f);
}

TEST(nStringTest, VectorAndMatrixTexts)
{
    nString s;
    s.SetVector3(vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(s, "1.000000,2.000000,3.000000");
    EXPECT_EQ(nString::FromVector3(vector3(-0.5f, 0.0f, 8.0f)), "-0.500000,0.000000,8.000000");
    // Commas, spaces and tabs all separate the numbers when a vector is read, although writing
    // uses commas alone.
    EXPECT_EQ(Floats(nString("1, 2\t3").AsVector3()), (std::vector<float>{ 1.0f, 2.0f, 3.0f }));

    s.SetVector4(vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(s, "1.000000,2.000000,3.000000,4.000000");
    EXPECT_EQ(nString::FromVector4(vector4(0.25f, 0, 0, 1)), "0.250000,0.000000,0.000000,1.000000");
    EXPECT_EQ(Floats(s.AsVector4()), (std::vector<float>{ 1.0f, 2.0f, 3.0f, 4.0f }));

    // Sixteen different values, so that a transposed or skipped element shows up in the text and
    // in the matrix read back.
    matrix44 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    s.SetMatrix44(m);
    EXPECT_EQ(Text(s),
              "1.000000, 2.000000, 3.000000, 4.000000, 5.000000, 6.000000, 7.000000, 8.000000, "
              "9.000000, 10.000000, 11.000000, 12.000000, 13.000000, 14.000000, 15.000000, 16.000000");
    EXPECT_EQ(nString::FromMatrix44(m), s);
    EXPECT_EQ(s.AsMatrix44(), m);
}

TEST(nStringDeathTest, VectorTextsNeedTheirNumberCount)
{
    // The count has to match exactly; too few numbers stop and are not filled up with zeros.
    EXPECT_DEATH(nString("1, 2").AsVector3(), "tokens.Size\\(\\) == 3");
    EXPECT_DEATH(nString("1 2 3").AsVector4(), "tokens.Size\\(\\) == 4");
    EXPECT_DEATH(nString("1 2 3 4").AsMatrix44(), "tokens.Size\\(\\) == 16");
    EXPECT_DEATH(nString::FromColor(vector3(1.0f, 1.5f, 0.0f)), "color.x <= 1.0f && color.y <= 1.0f && color.z <= 1.0f");
}

TEST(nStringTest, ColorAsHexWithoutLeadingZeros)
{
    // Each component is multiplied by 255, cut to an integer and written in hex without padding:
    // 255 is "ff", 127.5 becomes 127 or "7f", and 0 is a single "0". The length therefore varies,
    // and the text can't be split back into components reliably.
    EXPECT_EQ(nString::FromColor(vector3(1.0f, 0.5f, 0.0f)), "ff7f0");
    EXPECT_EQ(nString::FromColor(vector3(0.0f, 0.0f, 0.0f)), "000");
    // 0.05 * 255 = 12.75 becomes 12, a single "c", and 0.2 * 255 = 51 is "33".
    EXPECT_EQ(nString::FromColor(vector3(0.05f, 1.0f, 0.2f)), "cff33");
}

TEST(nStringTest, ConvertAnsiToUtf8UsesTheAnsiCodePage)
{
    // In the Windows-1252 code page 0x80 is the euro sign, which takes three bytes in UTF-8, while
    // 0xe9 takes two. Latin-1 would treat 0x80 as a control character.
    nString s("caf\xe9 \x80 5");
    s.ConvertAnsiToUtf8();
    EXPECT_EQ(s, "caf\xc3\xa9 \xe2\x82\xac 5");
    nString empty;
    empty.ConvertAnsiToUtf8();
    EXPECT_TRUE(empty.IsEmpty());
    // 30 bytes fit into the object, but the 90 bytes they turn into don't, so the conversion has
    // to allocate.
    std::string longText = Repeat('\x80', 30);
    nString grows(longText.c_str());
    grows.ConvertAnsiToUtf8();
    EXPECT_EQ(grows.Length(), 90);
}

TEST(nStringTest, BoolWords)
{
    for (const char* yes : { "yes", "YES", "On", "true", "tRuE" })
    {
        EXPECT_TRUE(nString(yes).IsValidBool()) << yes;
        EXPECT_TRUE(nString(yes).AsBool()) << yes;
    }
    for (const char* no : { "no", "OFF", "False" })
    {
        EXPECT_TRUE(nString(no).IsValidBool()) << no;
        EXPECT_FALSE(nString(no).AsBool()) << no;
    }
    // The whole text must be one of the words, so digits and even a trailing blank are rejected.
    for (const char* invalid : { "", "1", "0", "maybe", "yes " })
    {
        EXPECT_FALSE(nString(invalid).IsValidBool()) << invalid;
    }
}

TEST(nStringDeathTest, UnknownBoolWordStops)
{
    // AsBool() has no default for an unknown word, so callers with unchecked text need
    // IsValidBool() first.
    EXPECT_DEATH(nString("1").AsBool(), "false");
}

TEST(nStringTest, FormatCutsAt32767Characters)
{
    // The lengths lie on both sides of the local limit (39 and 40) and of the cut (32767 and
    // 32768). The longest shows that the excess is dropped without an error.
    for (int len : { 0, 39, 40, 511, 512, 32766, 32767, 32768, 40000 })
    {
        std::string text = Repeat('f', len);
        nString s("previous");
        s.Format("%s", text.c_str());
        size_t kept = std::min<size_t>((size_t)len, 32767);
        EXPECT_EQ(s.Length(), (int)kept) << "length " << len;
        EXPECT_EQ(Text(s), text.substr(0, kept)) << "length " << len;
    }
    nString own(Repeat('o', 50).c_str());
    // The argument points into the text being replaced, so the result has to be complete before
    // the old buffer is released or overwritten.
    own.Format("[%s]", own.Get());
    EXPECT_EQ(Text(own), "[" + Repeat('o', 50) + "]");
}
