//------------------------------------------------------------------------------
//  tests/foundation/http/httpclienttest.cc
//
//  The client against a raw loopback server that records the request heads
//  and answers with scripted bytes.
//------------------------------------------------------------------------------
#include "http/httpclient.h"
#include "http/httpclientregistry.h"
#include "io/memorystream.h"
#include "rawhttpserver.h"
#include <gtest/gtest.h>

using namespace Http;
using namespace std::string_literals;

namespace
{
IO::URI
LoopbackUri(uint16_t port, const std::string& rest)
{
    return IO::URI(("http://127.0.0.1:" + std::to_string(port) + "/" + rest).c_str());
}

std::string
ContentOf(const Ptr<IO::MemoryStream>& stream)
{
    // An empty stream is answered before its buffer pointer is asked for, so cases that expect no
    // body do not depend on what that pointer is.
    if (0 == stream->GetSize())
    {
        return std::string();
    }
    // The length is passed along, so NUL bytes in a body are kept and do not end the string early.
    return std::string((const char*)stream->GetBufferPointer(), stream->GetSize());
}

// Shared by the four rows whose head holds a stray carriage return or NUL byte. The test compares
// the whole text, so it must match the client's wording exactly.
const char* const ControlCharacter = "a line of its head holds a control character (a lone carriage return, a NUL byte or another)";

const char* const NoHeaderName = "a header line of its head does not start with a name and a colon";

// The length is computed from the body ("hello" gives "Content-Length: 5"), so the client can tell
// where the answer ends and keep the connection. The reply is sent as one segment, and its closing
// flag keeps the default.
RawReply
Ok(const std::string& body)
{
    return RawReply{{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body}};
}

/// one request on a fresh client; the content stream is returned in outContent
HttpStatus::Code
Fetch(const Ptr<HttpClient>& client, const IO::URI& uri, Ptr<IO::MemoryStream>& outContent)
{
    // A new stream replaces the caller's before the request goes out. What a test reads afterwards
    // therefore belongs to this request, even if it failed. The client must be connected already,
    // because SendRequest asserts that.
    outContent = IO::MemoryStream::Create();
    return client->SendRequest(HttpMethod::Get, uri, outContent);
}
} // namespace

TEST(HttpClientTest, SendsExactRequestHeadWithoutQuery)
{
    RawHttpServer server({Ok("hello")});
    Ptr<HttpClient> client = HttpClient::Create();
    // The uri carries the query "?x=1", while the request line expected below ends at
    // "/data/a.xml".
    const IO::URI uri = LoopbackUri(server.Port(), "data/a.xml?x=1");
    ASSERT_TRUE(client->Connect(uri));
    Ptr<IO::MemoryStream> content;
    EXPECT_EQ(Fetch(client, uri, content), HttpStatus::OK);
    EXPECT_EQ(ContentOf(content), "hello");
    // This has to be an ASSERT, because the next check indexes the first head and must not run on
    // an empty list.
    ASSERT_EQ(server.Heads().size(), 1u);
    // The head is compared byte for byte, which pins the order of the headers, a Host without the
    // port and the closing blank line. A header added to the client's request has to be added here
    // too.
    EXPECT_EQ(server.Heads()[0],
              "GET /data/a.xml HTTP/1.1\r\n"
              "Host: 127.0.0.1\r\n"
              "User-Agent: Mozilla\r\n"
              "Keep-Alive: 300\r\n"
              "Connection: keep-alive\r\n"
              "\r\n");
}

// One row of the table below. The rows fill the members by position, so moving or inserting a
// member shifts the meaning of the values in them.
struct AnswerCase
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores, as gtest demands.
    const char* name;
    // The segments the server sends one after another, and optionally true to have it close the
    // connection behind them.
    RawReply reply;
    // Rows expect 0xFFFF for a status line that cannot be read and also for readable statuses such
    // as 204 or 301, while 404 comes back as itself. An answer that breaks off or has an unusable
    // head or length gives 503.
    int expectedStatus;
    // What the stream holds afterwards, which need not be empty after a failure: BodyCutShort
    // returns 503 and still leaves the "hello" that arrived. The body of a 404 is not copied.
    std::string expectedContent;
    /// the connection is kept for the next request
    bool keptAlive;
    /// why the answer was not taken, empty when it was
    std::string expectedReason;
};

class HttpClientAnswerTest : public testing::TestWithParam<AnswerCase> {};

// every answer is followed by a second request, which must get its own answer and not
// stale bytes of the first; a dropped connection shows as a second accepted connection
TEST_P(HttpClientAnswerTest, ReturnsStatusCopiesBodyAndLeavesConnectionClean)
{
    const AnswerCase& c = GetParam();
    // Replies are used up in the order of the requests, whichever connection those come in on, so
    // the second request gets "next" both on the kept connection and on a new one.
    RawHttpServer server({c.reply, Ok("next")});
    Ptr<HttpClient> client = HttpClient::Create();
    const IO::URI uri = LoopbackUri(server.Port(), "res");
    ASSERT_TRUE(client->Connect(uri));

    Ptr<IO::MemoryStream> content;
    // The checks of the first answer come before the second request, since that one replaces the
    // content stream and may change the connection state and the failure reason.
    EXPECT_EQ(Fetch(client, uri, content), c.expectedStatus);
    EXPECT_EQ(ContentOf(content), c.expectedContent);
    EXPECT_EQ(client->IsConnected(), c.keptAlive);
    EXPECT_EQ(client->GetFailureReason(), c.expectedReason);

    // Connecting again is right only for a dropped connection, because Connect asserts on a client
    // that is still connected.
    if (!client->IsConnected())
    {
        ASSERT_TRUE(client->Connect(uri));
    }
    EXPECT_EQ(Fetch(client, uri, content), HttpStatus::OK);
    EXPECT_EQ(ContentOf(content), "next");
    // The count also catches a hidden reconnect: if the client claimed a kept connection but asked
    // again on a new one, this would be 2 where 1 is expected.
    EXPECT_EQ(server.NumConnections(), c.keptAlive ? 1 : 2);
}

// Some numbers to follow: SegmentedBody sends 3 + 4 + 4 = 11 bytes, just its Content-Length.
// HugeContentLength announces 2000000000 bytes, gets 5 and reports 1999999995 missing.
// ContentLengthBeyond32Bits is refused before any body is copied, since 99999999999 exceeds
// 2147483647. Rows with a NUL byte need the s suffix on the literal; without it the text would end
// at the first NUL and the server would send a shorter answer. EndlessHead grows with MaxHeadSize,
// but its expected reason spells out 65536, so both have to change together.
INSTANTIATE_TEST_SUITE_P(Answers, HttpClientAnswerTest, testing::Values(
    AnswerCase{"Ok", Ok("hello"), 200, "hello", true, ""},
    AnswerCase{"NotFoundWithBody", {{"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found"}}, 404, "", false, "the server answered with status 404"},
    AnswerCase{"StatusLineWithoutReason", {{"HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nhi"}}, 0xFFFF, "", false, "its status line cannot be read"},
    AnswerCase{"NotHttp", {{"ICY 200 OK\r\n\r\n"}}, 0xFFFF, "", false, "its status line cannot be read"},
    // a body the client cannot read fails the request: chunked, or ended by closing the connection
    AnswerCase{"NoContentLength", {{"HTTP/1.1 200 OK\r\n\r\nbody"}}, 503, "", false, "it has no Content-Length, so its body cannot be told from a cut connection"},
    AnswerCase{"Http10CloseDelimited", {{"HTTP/1.0 200 OK\r\n\r\nbody"}, true}, 503, "", false, "it has no Content-Length, so its body cannot be told from a cut connection"},
    AnswerCase{"Chunked", {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"}}, 503, "", false, "its body comes in a transfer coding (such as chunked), which is not read"},
    AnswerCase{"ChunkedWithContentLength", {{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nTransfer-Encoding: Chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"}}, 503, "", false, "its body comes in a transfer coding (such as chunked), which is not read"},
    AnswerCase{"IdentityCoding", {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\nContent-Length: 2\r\n\r\nok"}}, 200, "ok", true, ""},
    AnswerCase{"ZeroContentLength", {{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}}, 200, "", true, ""},
    AnswerCase{"SegmentedBody", {{"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhel", "lo w", "orld"}}, 200, "hello world", true, ""},
    AnswerCase{"HeadSplitAcrossSegments", {{"HTTP/1.1 200 OK\r\nContent-Le", "ngth: 5\r\nContent-Type: text/plain\r\n", "\r\nhello"}}, 200, "hello", true, ""},
    AnswerCase{"LowerCaseHeaderNames", {{"HTTP/1.1 200 OK\r\ncontent-length: 5\r\nContent-type: text/html\r\n\r\nhello"}}, 200, "hello", true, ""},
    AnswerCase{"ContentTypeWithParameters", {{"HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 2\r\n\r\nok"}}, 200, "ok", true, ""},
    AnswerCase{"ContentTypeWithoutSlash", {{"HTTP/1.1 200 OK\r\nContent-Type: garbage\r\nContent-Length: 2\r\n\r\nok"}}, 200, "ok", true, ""},
    AnswerCase{"ConnectionClose", {{"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok"}, true}, 200, "ok", false, ""},
    // an HTTP/1.0 server closes after the answer unless it says keep-alive
    AnswerCase{"Http10", {{"HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok"}}, 200, "ok", false, ""},
    AnswerCase{"Http10KeepAlive", {{"HTTP/1.0 200 OK\r\nConnection: keep-alive\r\nContent-Length: 2\r\n\r\nok"}}, 200, "ok", true, ""},
    AnswerCase{"BodyCutShort", {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello"}, true}, 503, "hello", false, "the connection closed with 5 of 10 body bytes missing"},
    AnswerCase{"HugeContentLength", {{"HTTP/1.1 200 OK\r\nContent-Length: 2000000000\r\n\r\nhello"}, true}, 503, "hello", false, "the connection closed with 1999999995 of 2000000000 body bytes missing"},
    AnswerCase{"NegativeContentLength", {{"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello"}}, 503, "", false, "its Content-Length is not a decimal count of 0 to 2147483647"},
    AnswerCase{"ContentLengthBeyond32Bits", {{"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nhello"}}, 503, "", false, "its Content-Length is not a decimal count of 0 to 2147483647"},
    AnswerCase{"ClosedBeforeAnswer", {{}, true}, 503, "", false, "the connection closed before the answer head was complete"},
    AnswerCase{"HeadCutShort", {{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"}, true}, 503, "", false, "the connection closed before the answer head was complete"},
    // lines that end the head for one reader and not for another: the client took the chunk framing
    // behind "\r\r" for the body and never saw a second Content-Length behind a NUL byte
    AnswerCase{"CarriageReturnsAlone", {{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"}}, 503, "", false, ControlCharacter},
    AnswerCase{"LineStartingWithNul", {{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\0\r\nContent-Length: 7\r\n\r\nhello, "s}}, 503, "", false, ControlCharacter},
    AnswerCase{"NulInsideAHeader", {{"HTTP/1.1 200 OK\r\nContent-Length: 5\0 7\r\n\r\nhello"s}}, 503, "", false, ControlCharacter},
    AnswerCase{"CarriageReturnInsideTheStatusLine", {{"HTTP/1.1 200 OK\rX: y\r\nContent-Length: 5\r\n\r\nhello"}}, 503, "", false, ControlCharacter},
    AnswerCase{"FoldedHeader", {{"HTTP/1.1 200 OK\r\nX-A: b\r\n Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\nhello"}}, 503, "", false,
               "its head folds a header line onto the line before"},
    AnswerCase{"SpaceBeforeTheColon", {{"HTTP/1.1 200 OK\r\nContent-Length : 7\r\nContent-Length: 5\r\n\r\nhello"}}, 503, "", false, NoHeaderName},
    AnswerCase{"LineWithoutColon", {{"HTTP/1.1 200 OK\r\nX-Line\r\nContent-Length: 5\r\n\r\nhello"}}, 503, "", false, NoHeaderName},
    AnswerCase{"LineFeedsAlone", {{"HTTP/1.1 200 OK\nContent-Length: 5\n\nhello"}}, 200, "hello", true, ""},
    // statuses without a text are named all the same
    AnswerCase{"MovedPermanently", {{"HTTP/1.1 301 Moved Permanently\r\nLocation: /b\r\nContent-Length: 0\r\n\r\n"}}, 0xFFFF, "", false, "the server answered with status 301"},
    AnswerCase{"Found", {{"HTTP/1.1 302 Found\r\nLocation: /b\r\nContent-Length: 0\r\n\r\n"}}, 0xFFFF, "", false, "the server answered with status 302"},
    AnswerCase{"NoContent", {{"HTTP/1.1 204 No Content\r\n\r\n"}}, 0xFFFF, "", false, "the server answered with status 204"},
    AnswerCase{"PartialContent", {{"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-1/5\r\nContent-Length: 2\r\n\r\nhe"}}, 0xFFFF, "", false, "the server answered with status 206"},
    AnswerCase{"EndlessHead", {{"HTTP/1.1 200 OK\r\nX: " + std::string(HttpClient::MaxHeadSize + 10, 'x')}}, 503, "", false, "its head is longer than 65536 bytes"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The first request is answered on connection 1, which then closes. The second finds it closed,
// asks again on connection 2 and gets "two". The third finds connection 2 closed and asks on
// connection 3, which closes without a byte, so the request fails.
TEST(HttpClientTest, AsksOnceMoreOnANewConnectionWhenTheKeptOneWasClosed)
{
    // every answer claims a kept connection, and the server closes it anyway
    RawHttpServer server({{Ok("one").segments, true}, {Ok("two").segments, true}, {{}, true}, Ok("four")});
    Ptr<HttpClient> client = HttpClient::Create();
    const IO::URI uri = LoopbackUri(server.Port(), "res");
    ASSERT_TRUE(client->Connect(uri));
    Ptr<IO::MemoryStream> content;
    EXPECT_EQ(Fetch(client, uri, content), HttpStatus::OK);
    EXPECT_EQ(ContentOf(content), "one");
    ASSERT_EQ(Fetch(client, uri, content), HttpStatus::OK);
    EXPECT_EQ(ContentOf(content), "two");
    // a new connection that gives no answer is not asked again
    EXPECT_EQ(Fetch(client, uri, content), HttpStatus::ServiceUnavailable);
    EXPECT_FALSE(client->IsConnected());
    // Three connections and three heads show that the retry happens once per request. Another
    // attempt would have opened a fourth connection and fetched "four", which stays unused.
    EXPECT_EQ(server.NumConnections(), 3);
    EXPECT_EQ(server.Heads().size(), 3u);
}

// A stall is treated differently from a closed connection. The server may still be working on the
// request, so it is not sent a second time.
TEST(HttpClientTest, AKeptConnectionThatStallsFailsAfterTheTimeLimitWithoutAskingAgain)
{
    // the second answer never comes, and the server holds the connection
    RawHttpServer server({Ok("one"), RawReply{}});
    Ptr<HttpClient> client = HttpClient::Create();
    // The default is checked before the next line replaces it.
    EXPECT_EQ(client->GetReceiveTimeLimit(), HttpClient::DefaultReceiveTimeLimit);
    // Short, so that the test does not wait for the default limit. The same number appears in the
    // reason expected below.
    client->SetReceiveTimeLimit(300);
    const IO::URI uri = LoopbackUri(server.Port(), "res");
    ASSERT_TRUE(client->Connect(uri));
    Ptr<IO::MemoryStream> content;
    ASSERT_EQ(Fetch(client, uri, content), HttpStatus::OK);
    // A success leaves the reason empty, so the text checked after the next request must come from
    // that request.
    EXPECT_STREQ(client->GetFailureReason(), "");
    EXPECT_EQ(Fetch(client, uri, content), HttpStatus::ServiceUnavailable);
    EXPECT_STREQ(client->GetFailureReason(), "the server sent nothing for 300 ms before the answer head was complete");
    EXPECT_FALSE(client->IsConnected());
    // A repeated request would have shown up as a second connection.
    EXPECT_EQ(server.NumConnections(), 1);
}

// The caller opens the stream and has already written to it. The body must land behind the 6 bytes
// of "hello ", and the stream must still be open when SendRequest returns, since the caller may go
// on writing.
TEST(HttpClientTest, WritesIntoAnOpenContentStreamWithoutClosingIt)
{
    RawHttpServer server({Ok("world")});
    Ptr<HttpClient> client = HttpClient::Create();
    const IO::URI uri = LoopbackUri(server.Port(), "res");
    ASSERT_TRUE(client->Connect(uri));
    Ptr<IO::MemoryStream> content = IO::MemoryStream::Create();
    content->SetAccessMode(IO::Stream::WriteAccess);
    ASSERT_TRUE(content->Open());
    content->Write("hello ", 6);
    EXPECT_EQ(client->SendRequest(HttpMethod::Get, uri, content), HttpStatus::OK);
    EXPECT_TRUE(content->IsOpen());
    // Closing is left to the test, which does it before the buffer is read back.
    content->Close();
    EXPECT_EQ(ContentOf(content), "hello world");
}

TEST(HttpClientDeathTest, RequestOnUnconnectedClientAsserts)
{
    Ptr<HttpClient> client = HttpClient::Create();
    Ptr<IO::MemoryStream> content = IO::MemoryStream::Create();
    // No server listens for this test, as the assertion should stop the client before it sends
    // anything. The expected message is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(client->SendRequest(HttpMethod::Get, "http://127.0.0.1:1/x", content), "this->IsConnected\\(\\)");
}

TEST(HttpClientDeathTest, SecondConnectAsserts)
{
    // the server thread runs: the death test starts a fresh process instead of forking a threaded one
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No replies are scripted, because this test connects but sends no request.
    RawHttpServer server({});
    Ptr<HttpClient> client = HttpClient::Create();
    const IO::URI uri = LoopbackUri(server.Port(), "res");
    ASSERT_TRUE(client->Connect(uri));
    // In the threadsafe style the child process runs the test again from its start, so it sets up
    // its own server and first connection before it reaches this second Connect.
    EXPECT_DEATH(client->Connect(uri), "!this->IsConnected\\(\\)");
}

// Gives each test a registry of its own. One thread can hold a single registry at a time, so the
// old one has to be gone before the next test creates another.
class HttpClientRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->registry = HttpClientRegistry::Create();
        this->registry->Setup();
    }
    void TearDown() override
    {
        // Drops the fixture's reference. A registry that lived on would trip the "0 == Singleton"
        // assertion in the next SetUp.
        this->registry = nullptr;
    }
    Ptr<HttpClientRegistry> registry;
};

// Two obtains for different paths on one host give the same client and a use count of 2. Two
// releases bring it to 0, but the connection stays open until the idle ones are discarded.
TEST_F(HttpClientRegistryTest, SharesOneClientPerHostUntilIdleConnectionsAreDiscarded)
{
    RawHttpServer server({});
    const IO::URI uri = LoopbackUri(server.Port(), "a");
    Ptr<HttpClient> first = this->registry->ObtainConnection(uri);
    Ptr<HttpClient> second = this->registry->ObtainConnection(LoopbackUri(server.Port(), "b"));
    EXPECT_EQ(first.get(), second.get());
    EXPECT_TRUE(first->IsConnected());
    this->registry->ReleaseConnection(uri);
    this->registry->ReleaseConnection(uri);
    EXPECT_TRUE(this->registry->IsConnected(uri));
    // The server accepts on its own thread, so the test waits for the connection to be counted
    // before it compares the number.
    EXPECT_TRUE(server.WaitForConnections(1));
    EXPECT_EQ(server.NumConnections(), 1);

    this->registry->DiscardIdleConnections();
    EXPECT_FALSE(this->registry->IsConnected(uri));
    EXPECT_FALSE(first->IsConnected());
    // The old client is still held by "first", so its address cannot be reused and different
    // pointers do prove a new client.
    EXPECT_NE(this->registry->ObtainConnection(uri).get(), first.get());
}

// The client is never released, so its use count is 1 and discarding idle connections passes it
// over. Discard makes no such exception: it disconnects the client although the test still holds
// it.
TEST_F(HttpClientRegistryTest, KeepsClientsInUseWhenDiscardingIdleOnes)
{
    RawHttpServer server({});
    const IO::URI uri = LoopbackUri(server.Port(), "a");
    Ptr<HttpClient> client = this->registry->ObtainConnection(uri);
    this->registry->DiscardIdleConnections();
    EXPECT_TRUE(this->registry->IsConnected(uri));
    this->registry->Discard();
    EXPECT_FALSE(client->IsConnected());
    EXPECT_FALSE(this->registry->IsValid());
}

TEST_F(HttpClientRegistryTest, HostWithAnotherPortReusesTheFirstConnection)
{
    RawHttpServer first({Ok("first")});
    RawHttpServer second({Ok("second")});
    const IO::URI firstUri = LoopbackUri(first.Port(), "x");
    const IO::URI secondUri = LoopbackUri(second.Port(), "x");
    Ptr<HttpClient> client = this->registry->ObtainConnection(firstUri);
    EXPECT_EQ(this->registry->ObtainConnection(secondUri).get(), client.get());
    Ptr<IO::MemoryStream> content;
    EXPECT_EQ(Fetch(client, secondUri, content), HttpStatus::OK);
    EXPECT_EQ(ContentOf(content), "first");
    EXPECT_EQ(second.NumConnections(), 0);
}

// The 404 makes the client drop its connection, though the registry keeps the entry. The next
// obtain for that host has to connect again before it hands the client out.
TEST_F(HttpClientRegistryTest, ReconnectsDroppedClientOnNextObtain)
{
    RawHttpServer server({{{"HTTP/1.1 404 Not Found\r\n\r\n"}}, Ok("back")});
    const IO::URI uri = LoopbackUri(server.Port(), "x");
    Ptr<IO::MemoryStream> content;
    EXPECT_EQ(Fetch(this->registry->ObtainConnection(uri), uri, content), HttpStatus::NotFound);
    // Balances the obtain inside the Fetch call above.
    this->registry->ReleaseConnection(uri);
    EXPECT_FALSE(this->registry->IsConnected(uri));
    EXPECT_EQ(Fetch(this->registry->ObtainConnection(uri), uri, content), HttpStatus::OK);
    EXPECT_EQ(ContentOf(content), "back");
}

TEST_F(HttpClientRegistryTest, ReleaseBelowZeroAsserts)
{
    RawHttpServer server({});
    const IO::URI uri = LoopbackUri(server.Port(), "x");
    // Releasing a host the registry has never seen passes without an assertion. After that the
    // count goes to 1 with the obtain and back to 0 with the release, so the last release is the
    // one that dies.
    this->registry->ReleaseConnection(uri);
    this->registry->ObtainConnection(uri);
    this->registry->ReleaseConnection(uri);
    EXPECT_DEATH(this->registry->ReleaseConnection(uri), "con.useCount > 0");
}

TEST(HttpClientRegistryDeathTest, SecondRegistryOnOneThreadAsserts)
{
    Ptr<HttpClientRegistry> registry = HttpClientRegistry::Create();
    // The first registry is still held by the local pointer, which is what makes the second Create
    // fail.
    EXPECT_DEATH(HttpClientRegistry::Create(), "0 == Singleton");
}
