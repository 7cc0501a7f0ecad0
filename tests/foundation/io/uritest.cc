//------------------------------------------------------------------------------
//  tests/foundation/io/uritest.cc
//------------------------------------------------------------------------------
#include "io/uri.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Checks how IO::URI splits a text into its parts and joins them again. A table of rows feeds one
// parameterized test, which parses a text, compares the parts through ExpectParts, composes the
// text and parses that result once more. The tests after it cover refused texts, reuse of one
// object, building from setters, copying, query pairs and failed assertions. The death tests match
// the wording of the asserted expressions, so renaming a variable in such an assertion breaks
// them.
struct UriCase
{
    const char* text;
    const char* scheme;
    const char* userInfo;
    const char* host;
    const char* port;
    const char* localPath;
    const char* fragment;
    const char* query;
    const char* composed;
    // With a host this is "//host/" plus the local path, without user info and port; with an empty
    // host it is the local path alone.
    const char* hostAndLocalPath;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// UriCase. Without it a failing case would be printed as raw bytes.
void
PrintTo(const UriCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

// Uses EXPECT rather than ASSERT, so one run reports each part that differs instead of stopping at
// the first.
void
ExpectParts(const IO::URI& uri, const UriCase& c)
{
    EXPECT_FALSE(uri.IsEmpty());
    EXPECT_STREQ(uri.Scheme().AsCharPtr(), c.scheme);
    EXPECT_STREQ(uri.UserInfo().AsCharPtr(), c.userInfo);
    EXPECT_STREQ(uri.Host().AsCharPtr(), c.host);
    EXPECT_STREQ(uri.Port().AsCharPtr(), c.port);
    EXPECT_STREQ(uri.LocalPath().AsCharPtr(), c.localPath);
    EXPECT_STREQ(uri.Fragment().AsCharPtr(), c.fragment);
    EXPECT_STREQ(uri.Query().AsCharPtr(), c.query);
}

class UriParseTest : public testing::TestWithParam<UriCase> {};
} // namespace

TEST_P(UriParseTest, SplitsIntoPartsAndComposesBack)
{
    const UriCase& c = GetParam();
    IO::URI uri;
    // A refused text ends the test here, since comparing its parts would only add follow-up
    // failures.
    ASSERT_TRUE(uri.Set(c.text));
    ExpectParts(uri, c);
    // For "/home/player/data.bin" the result has four slashes: two after "file:", one that ends
    // the empty authority and one that belongs to the path.
    EXPECT_STREQ(uri.AsString().AsCharPtr(), c.composed);
    EXPECT_STREQ(uri.GetHostAndLocalPath().AsCharPtr(), c.hostAndLocalPath);

    // the composed text parses to the same parts
    IO::URI reparsed(uri.AsString());
    ExpectParts(reparsed, c);
    EXPECT_TRUE(reparsed == uri);
}

// The values are positional, in the order of the fields of UriCase, so a field inserted in the
// middle shifts the meaning of each row.
INSTANTIATE_TEST_SUITE_P(Cases, UriParseTest, testing::Values(
    // plain relative path: scheme "file", the whole text as local path
    UriCase{"textures/gui/cursor.dds", "file", "", "", "", "textures/gui/cursor.dds", "", "",
            "file:///textures/gui/cursor.dds", "textures/gui/cursor.dds"},
    // absolute Linux path keeps its "/" in the local path
    UriCase{"/home/player/data.bin", "file", "", "", "", "/home/player/data.bin", "", "",
            "file:////home/player/data.bin", "/home/player/data.bin"},
    UriCase{"file:////home/player/data.bin", "file", "", "", "", "/home/player/data.bin", "", "",
            "file:////home/player/data.bin", "/home/player/data.bin"},
    // drive letters, either case, either separator: a local path, not a scheme
    UriCase{"C:/Games/tarnhold/settings.cfg", "file", "", "", "", "C:/Games/tarnhold/settings.cfg", "", "",
            "file:///C:/Games/tarnhold/settings.cfg", "C:/Games/tarnhold/settings.cfg"},
    UriCase{"d:\\temp\\x.txt", "file", "", "", "", "d:\\temp\\x.txt", "", "",
            "file:///d:\\temp\\x.txt", "d:\\temp\\x.txt"},
    UriCase{"file:///C:/Games/x.txt", "file", "", "", "", "C:/Games/x.txt", "", "",
            "file:///C:/Games/x.txt", "C:/Games/x.txt"},
    // only the first ":" decides between scheme and drive
    UriCase{"C:/a:b/c", "file", "", "", "", "C:/a:b/c", "", "", "file:///C:/a:b/c", "C:/a:b/c"},
    // host in a file URI goes to the file system as "//host/"
    UriCase{"file://server/share/file.txt", "file", "", "server", "", "share/file.txt", "", "",
            "file://server/share/file.txt", "//server/share/file.txt"},
    // every part
    UriCase{"http://user@www.example.org:8080/path/index.html#top?a=1&b=2", "http", "user", "www.example.org",
            "8080", "path/index.html", "top", "a=1&b=2", "http://user@www.example.org:8080/path/index.html#top?a=1&b=2",
            "//www.example.org/path/index.html"},
    UriCase{"httpnz://host:80", "httpnz", "", "host", "80", "", "", "", "httpnz://host:80", "//host/"},
    UriCase{"http://www.example.org", "http", "", "www.example.org", "", "", "", "", "http://www.example.org",
            "//www.example.org/"},
    // a "/" right after the authority gives an empty path
    UriCase{"http://host/", "http", "", "host", "", "", "", "", "http://host", "//host/"},
    UriCase{"http://host/a#frag", "http", "", "host", "", "a", "frag", "", "http://host/a#frag", "//host/a"},
    UriCase{"zip://archive/dir/file.txt?file=a.zip&pwd=x", "zip", "", "archive", "", "dir/file.txt", "",
            "file=a.zip&pwd=x", "zip://archive/dir/file.txt?file=a.zip&pwd=x", "//archive/dir/file.txt"},
    // only the scheme and "://": empty host and path
    UriCase{"http://", "http", "", "", "", "", "", "", "http://", ""}));

// Two or more characters, or a digit, before the ":" make a scheme, which needs "//" behind it. A
// single letter as in "C:/" is a drive and parses as a local path.
TEST(UriTest, SchemeNotFollowedByTwoSlashesFailsAndKeepsOnlyTheScheme)
{
    const char* texts[] = { "http:/host/x", "ab:c", "http:", "1:/x" };
    // Paired with texts by index; the loop bound of 4 has to follow when a pair is added.
    const char* schemes[] = { "http", "ab", "http", "1" };
    for (int i = 0; i < 4; i++)
    {
        IO::URI uri;
        EXPECT_FALSE(uri.Set(texts[i])) << texts[i];
        // The kept scheme makes a refused URI non-empty, so a caller must look at the result of
        // Set and not at IsEmpty.
        EXPECT_FALSE(uri.IsEmpty());
        EXPECT_STREQ(uri.Scheme().AsCharPtr(), schemes[i]);
        EXPECT_TRUE(uri.Host().IsEmpty());
        EXPECT_TRUE(uri.LocalPath().IsEmpty());
    }
}

TEST(UriTest, SetReplacesEveryPartOfAnEarlierText)
{
    IO::URI uri("http://user@host:1/p#f?q");
    ASSERT_TRUE(uri.Set("data/x.txt"));
    EXPECT_STREQ(uri.AsString().AsCharPtr(), "file:///data/x.txt");
    EXPECT_TRUE(uri.UserInfo().IsEmpty());
    EXPECT_TRUE(uri.Port().IsEmpty());
    EXPECT_TRUE(uri.Query().IsEmpty());
}

TEST(UriTest, EmptyUntilSetOrAnyPartIsSet)
{
    IO::URI uri;
    EXPECT_TRUE(uri.IsEmpty());
    EXPECT_FALSE(uri.IsValid());
    // A single part is enough to leave the empty state, even without a scheme.
    uri.SetHost("host");
    EXPECT_TRUE(uri.IsValid());
    uri.Clear();
    EXPECT_TRUE(uri.IsEmpty());
    EXPECT_TRUE(uri.Host().IsEmpty());

    IO::URI built;
    built.SetScheme("http");
    built.SetUserInfo("me");
    built.SetHost("example.org");
    built.SetPort("81");
    built.SetLocalPath("a/b");
    built.SetFragment("frag");
    built.SetQuery("k=v");
    // The setters take bare parts and AsString adds the separators. The fragment comes before the
    // query, the order the parser demands too.
    EXPECT_STREQ(built.AsString().AsCharPtr(), "http://me@example.org:81/a/b#frag?k=v");
    // The tail is local path, fragment and query, without the "/" that separates the path from the
    // authority.
    EXPECT_STREQ(built.GetTail().AsCharPtr(), "a/b#frag?k=v");
}

TEST(UriTest, AppendLocalPathAddsSeparatedComponent)
{
    IO::URI uri("file:///C:/data");
    uri.AppendLocalPath("meshes");
    EXPECT_STREQ(uri.LocalPath().AsCharPtr(), "C:/data/meshes");

    // The separator is added even when there is no path yet, so appending "x" to an empty path
    // gives "/x" and not "x".
    IO::URI noPath("http://host");
    noPath.AppendLocalPath("x");
    EXPECT_STREQ(noPath.LocalPath().AsCharPtr(), "/x");
    EXPECT_STREQ(noPath.GetTail().AsCharPtr(), "/x");
}

TEST(UriTest, CopyAndSelfAssignmentKeepParts)
{
    IO::URI uri("http://user@host:9/path#f?q=1");
    IO::URI copy(uri);
    EXPECT_TRUE(copy == uri);
    IO::URI assigned;
    assigned = uri;
    EXPECT_TRUE(assigned == uri);
    // Assigning through a reference reaches the self-assignment case without the compiler warning
    // that a plain "assigned = assigned" can raise.
    IO::URI& alias = assigned;
    assigned = alias;
    EXPECT_STREQ(assigned.AsString().AsCharPtr(), "http://user@host:9/path#f?q=1");
    copy.SetPort("10");
    EXPECT_TRUE(copy != uri);
}

TEST(UriTest, ParseQueryKeepsOnlyWellFormedPairs)
{
    IO::URI uri;
    // Empty pieces are dropped at both levels: "&&" yields no pair, and "g==h" still has the two
    // pieces "g" and "h". The lone "c" has one piece and is skipped.
    uri.SetQuery("&a=1&&b=2&c&d=e=f&g==h&k=2&k=1&");
    Util::Dictionary<Util::String, Util::String> pairs = uri.ParseQuery();
    std::vector<std::pair<std::string, std::string>> got;
    for (IndexT i = 0; i < pairs.Size(); i++)
    {
        got.emplace_back(pairs.KeyAtIndex(i).AsCharPtr(), pairs.ValueAtIndex(i).AsCharPtr());
    }
    // sorted by key; a repeated key gets a second pair; "d=e=f" has three pieces
    std::vector<std::pair<std::string, std::string>> expected = {
        {"a", "1"}, {"b", "2"}, {"g", "h"}, {"k", "2"}, {"k", "1"}};
    // The order of the two "k" pairs matters: they stay as they stood in the query, 2 before 1,
    // and are not sorted by value.
    EXPECT_EQ(got, expected);

    IO::URI noQuery("http://host/x");
    EXPECT_TRUE(noQuery.ParseQuery().IsEmpty());
}

TEST(UriDeathTest, InvalidTextStopsTheConstructor)
{
    // Where Set returns false for such a text, the constructors have no result to return and
    // assert instead; both overloads are covered.
    EXPECT_DEATH(IO::URI("http:/host"), "validUri");
    EXPECT_DEATH(IO::URI(Util::String("ftp:x")), "validUri");
}

TEST(UriDeathTest, PreconditionsStopWithTheirExpressions)
{
    IO::URI uri;
    // The patterns are regular expressions, hence the escaped parentheses of the calls.
    EXPECT_DEATH(uri.Set(""), "s.IsValid\\(\\)");
    EXPECT_DEATH(uri.AsString(), "!this->IsEmpty\\(\\)");
    EXPECT_DEATH(uri.AppendLocalPath(""), "pathComponent.IsValid\\(\\)");
    // user info never holds a ":"
    EXPECT_DEATH(uri.Set("http://user:pw@host/x"), "portIndex > atIndex");
    // the fragment stands before the query
    EXPECT_DEATH(uri.Set("http://host/x?q#f"), "queryIndex > fragmentIndex");
}
