//------------------------------------------------------------------------------
//  tests/foundation/http/httpstreamtest.cc
//
//  "http" and "httpnz" streams against Python's http.server in keep-alive
//  mode (the ".nz" payloads are compressed by Python's zlib) and against the
//  plain module, which closes after each answer.
//------------------------------------------------------------------------------
#include "core/coreserver.h"
#include "http/httpclientregistry.h"
#include "http/httpnzstream.h"
#include "http/httpstream.h"
#include "io/ioserver.h"
#include "support/printcapture.h"
#include "pythonhttpserver.h"
#include "rawhttpserver.h"
#include <gtest/gtest.h>
#include <chrono>
#include <fstream>
#include <type_traits>

using namespace Http;

namespace
{
// Asks for the whole size in one Read, so the stream must be open and at its start. An empty
// stream is not read at all, which lets tests use this on an HttpStream whose open failed.
std::string
ReadAll(const Ptr<IO::Stream>& stream)
{
    std::string text(stream->GetSize(), '\0');
    if (!text.empty())
    {
        EXPECT_EQ(stream->Read(text.data(), (IO::Stream::Size)text.size()), (IO::Stream::Size)text.size());
    }
    return text;
}

// Must give the same bytes as "big" in the Python server's script, so a change to the formula
// belongs in both places. At i = 251 it is 1757 + 1 = 1758, whose low byte is 222. Without the i /
// 251 part the pattern would repeat every 256 bytes and a misplaced block could go unnoticed.
std::string
BigContent()
{
    std::string big(300000, '\0');
    for (size_t i = 0; i < big.size(); i++)
    {
        big[i] = (char)((i * 7 + i / 251) & 0xFF);
    }
    return big;
}
} // namespace

// The Python process is started once per suite because that is slow, while the registry is new for
// each test, so no connection carries over. The answer suite derived from this class runs the
// suite setup again and gets a server of its own.
class HttpStreamTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Server = new PythonHttpServer();
    }
    static void TearDownTestSuite()
    {
        delete Server;
        Server = nullptr;
    }
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a
        // server without a port.
        ASSERT_TRUE(Server->IsRunning()) << "python3 http.server did not start";
        this->registry = HttpClientRegistry::Create();
        this->registry->Setup();
    }
    void TearDown() override
    {
        this->registry = nullptr;
    }

    // Picks the scheme from the stream type and returns the stream even when the open failed, so
    // the caller can look at the state it was left in.
    template<class STREAM> Ptr<STREAM> OpenStream(const std::string& path, bool expectOpened)
    {
        Ptr<STREAM> stream = STREAM::Create();
        stream->SetURI(Server->Url(path, std::is_same_v<STREAM, HttpNzStream> ? "httpnz" : "http").c_str());
        stream->SetAccessMode(IO::Stream::ReadAccess);
        EXPECT_EQ(stream->Open(), expectOpened) << path;
        return stream;
    }

    static PythonHttpServer* Server;
    Ptr<HttpClientRegistry> registry;
    PrintCapture prints;
};
PythonHttpServer* HttpStreamTest::Server = nullptr;

TEST_F(HttpStreamTest, OpensResourceAsReadableMemoryStream)
{
    Ptr<HttpStream> stream = this->OpenStream<HttpStream>("abc.txt", true);
    EXPECT_TRUE(stream->IsOpen());
    EXPECT_EQ(stream->GetSize(), 3);
    EXPECT_EQ(stream->GetPosition(), 0);
    EXPECT_EQ(ReadAll(stream), "abc");
    EXPECT_EQ(this->prints.Text(), "HttpStream: Opening '" + Server->Url("abc.txt") + "'...ok!\n");
}

TEST_F(HttpStreamTest, KeepsConnectionAliveAcrossFetches)
{
    // The returned stream is dropped at once. The connection outlives it, because it belongs to
    // the registry.
    this->OpenStream<HttpStream>("abc.txt", true);
    const IO::URI uri(Server->Url("abc.txt").c_str());
    // Obtained just to get hold of the shared client, and released again so that the use count is
    // back where it was.
    Ptr<HttpClient> client = this->registry->ObtainConnection(uri);
    this->registry->ReleaseConnection(uri);
    EXPECT_TRUE(client->IsConnected());
    Ptr<HttpStream> big = this->OpenStream<HttpStream>("big.bin", true);
    EXPECT_EQ(ReadAll(big), BigContent());
    // The same client after another fetch shows that the stream used the kept entry and did not
    // put a new one in its place.
    EXPECT_EQ(this->registry->ObtainConnection(uri).get(), client.get());
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(HttpStreamTest, MissingResourceLeavesHttpStreamOpenAndEmpty)
{
    // Open reports failure, yet the stream counts as open with size 0. HttpNzStream differs here
    // and stays closed, as a later test checks.
    Ptr<HttpStream> stream = this->OpenStream<HttpStream>("missing.txt", false);
    EXPECT_TRUE(stream->IsOpen());
    EXPECT_EQ(stream->GetSize(), 0);
    EXPECT_TRUE(this->prints.Contains("failed!\n"));
    // the error page's body must not be read as the next answer
    EXPECT_EQ(ReadAll(this->OpenStream<HttpStream>("abc.txt", true)), "abc");
}

TEST_F(HttpStreamTest, IoServerCreatesHttpStreamsForBothSchemes)
{
    // A core server that already exists is reused, so the test works alone as well as after others
    // in the same process.
    Ptr<Core::CoreServer> coreServer = Core::CoreServer::HasInstance() ? Core::CoreServer::Instance() : Core::CoreServer::Create();
    Ptr<IO::IoServer> ioServer = IO::IoServer::Create();
    EXPECT_TRUE(ioServer->CreateStream(Server->Url("abc.txt").c_str())->IsA(HttpStream::RTTI));
    EXPECT_TRUE(ioServer->CreateStream(Server->Url("a.xml", "httpnz").c_str())->IsA(HttpNzStream::RTTI));
}

TEST_F(HttpStreamTest, NzStreamFetchesAndInflatesPayload)
{
    // The server has no "a.xml", only "a.xml.nz": the stream appends the ending itself, which the
    // printed uri below shows. The size is that of the inflated content.
    Ptr<HttpNzStream> stream = this->OpenStream<HttpNzStream>("a.xml", true);
    EXPECT_EQ(stream->GetSize(), 5);
    EXPECT_EQ(stream->GetPosition(), 0);
    EXPECT_EQ(ReadAll(stream), "hello");
    // The full comparison has to come before the next open, which prints a line of its own.
    EXPECT_EQ(this->prints.Text(), "HttpNzStream: Opening '" + Server->Url("a.xml", "httpnz") + ".nz'...ok!\n");
    EXPECT_EQ(ReadAll(this->OpenStream<HttpNzStream>("big.bin", true)), BigContent());
}

// a damaged payload from the server fails the open instead of stopping the program
TEST_F(HttpStreamTest, DamagedOrMissingNzPayloadFailsAndLeavesStreamClosed)
{
    // The names are the script's .nz files without their ending, and "missing" has none. "short"
    // holds 7 bytes where the header takes 8; "shortsize" and "longsize" announce 4 and 9 bytes
    // for the 5 of "hello".
    for (const char* path : { "missing", "short", "zero", "negative", "oversized", "garbage", "shortsize", "longsize" })
    {
        // Without this, the message of an earlier payload would satisfy the check for the current
        // one.
        this->prints.Clear();
        Ptr<HttpNzStream> stream = this->OpenStream<HttpNzStream>(path, false);
        EXPECT_FALSE(stream->IsOpen()) << path;
        EXPECT_TRUE(this->prints.Contains("...failed!\n")) << path << ": " << this->prints.Text();
    }
    // A good payload after all the damaged ones shows that the shared connection is still usable.
    EXPECT_EQ(ReadAll(this->OpenStream<HttpNzStream>("a.xml", true)), "hello");
}

TEST_F(HttpStreamTest, NzPayloadWithWrongMagicIsFatal)
{
    // The port differs from run to run, so the pattern leaves the uri open.
    EXPECT_DEATH(this->OpenStream<HttpNzStream>("badmagic", false), "HttpNzStream: stream '.*' is not in \\.nz format!");
}

// a chunked answer and one ended by closing the connection opened as empty streams that reported success
TEST_F(HttpStreamTest, AnswersWhoseBodyCannotBeReadFailToOpenNamingTheUriAndTheReason)
{
    // The registry finds clients by host without the port, so a stream opened on the Python server
    // earlier in this test would have its connection used here, and these replies would never be
    // asked for.
    RawHttpServer raw({ RawReply{ { "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n" } },
                        RawReply{ { "HTTP/1.0 200 OK\r\n\r\nbody" }, true } });
    // The reasons stand in the order of the replies above, one per turn of the loop.
    for (const char* reason : { "transfer coding (such as chunked)", "it has no Content-Length" })
    {
        const std::string uri = "http://127.0.0.1:" + std::to_string(raw.Port()) + "/res";
        Ptr<HttpStream> stream = HttpStream::Create();
        stream->SetURI(uri.c_str());
        stream->SetAccessMode(IO::Stream::ReadAccess);
        EXPECT_FALSE(stream->Open()) << reason;
        EXPECT_TRUE(this->prints.Contains("cannot fetch '" + uri + "'")) << this->prints.Text();
        EXPECT_TRUE(this->prints.Contains(reason)) << this->prints.Text();
    }
}

/// a scripted answer of the Python server, and what opening it gives
struct ScriptedAnswerCase
{
    // Serves as the test's name and as the path below "/answer/", so a new row also needs an entry
    // in the server script.
    const char* name;
    bool opened;
    // Empty for the failed rows, even for "cut", where 5 bytes of the body arrived before the
    // connection ended.
    const char* content;
    /// a text of the reason printed when the open fails
    const char* reason;
    /// the client's receive time limit in milliseconds for answers that stall, else 0 for the default
    int timeLimit = 0;
};

class HttpStreamAnswerTest : public HttpStreamTest, public testing::WithParamInterface<ScriptedAnswerCase>
{
};

// a repeated Transfer-Encoding undid the refusal of chunked bodies, the last of two different Content-Lengths
// won, and a server that held the connection after part of the body blocked the open as long as it held
TEST_P(HttpStreamAnswerTest, OpensOrFailsWithTheReasonWithinTheTimeLimit)
{
    const ScriptedAnswerCase& c = GetParam();
    const std::string uri = Server->Url(std::string("answer/") + c.name);
    // The limit belongs to the client, which the stream does not expose. The registry keeps the
    // released client for the host, so the open below gets the same one with the limit already
    // set.
    if (c.timeLimit > 0)
    {
        const IO::URI fetchUri(uri.c_str());
        this->registry->ObtainConnection(fetchUri)->SetReceiveTimeLimit(c.timeLimit);
        this->registry->ReleaseConnection(fetchUri);
    }

    // A steady clock, so that a change of the system time cannot distort the measured wait.
    const auto start = std::chrono::steady_clock::now();
    Ptr<HttpStream> stream = this->OpenStream<HttpStream>(std::string("answer/") + c.name, c.opened);
    const auto waited = std::chrono::steady_clock::now() - start;
    // the server holds for 120 s; a stall ends after the limit, not after the hold
    EXPECT_LT(waited, std::chrono::seconds(30)) << c.name;
    EXPECT_EQ(ReadAll(stream), c.content) << c.name;
    if (!c.opened)
    {
        EXPECT_TRUE(this->prints.Contains("HttpStream: cannot fetch '" + uri + "': " + c.reason)) << this->prints.Text();
    }
}

// "cut" and "stall" send the same bytes and differ in the hold. The first closes at once and
// reports a closed connection; the second stays silent, so the time limit ends it and its number
// appears in the reason.
INSTANTIATE_TEST_SUITE_P(Answers, HttpStreamAnswerTest, testing::Values(
    ScriptedAnswerCase{"chunkedthenidentity", false, "", "its body comes in a transfer coding (such as chunked)"},
    ScriptedAnswerCase{"twolengths", false, "", "it has Content-Length headers with different values"},
    ScriptedAnswerCase{"equallengths", true, "hello", ""},
    ScriptedAnswerCase{"listedlengths", false, "", "its Content-Length is not a decimal count"},
    ScriptedAnswerCase{"cut", false, "", "the connection closed with 5 of 10 body bytes missing"},
    ScriptedAnswerCase{"stall", false, "", "the server sent nothing for 3000 ms with 5 of 10 body bytes missing", 3000},
    ScriptedAnswerCase{"silent", false, "", "the server sent nothing for 1500 ms before the answer head was complete", 1500}),
    [](const testing::TestParamInfo<ScriptedAnswerCase>& info) { return std::string(info.param.name); });

TEST(HttpStreamDeathTest, OpeningWithoutRegistryAsserts)
{
    Ptr<HttpStream> stream = HttpStream::Create();
    stream->SetURI("http://127.0.0.1:1/a");
    stream->SetAccessMode(IO::Stream::ReadAccess);
    PrintCapture prints;
    // The open runs in a child process, so its death leaves this process free to check the other
    // stream type.
    EXPECT_DEATH(stream->Open(), "0 != Singleton");
    Ptr<HttpNzStream> nzStream = HttpNzStream::Create();
    nzStream->SetURI("httpnz://127.0.0.1:1/a");
    EXPECT_DEATH(nzStream->Open(), "0 != Singleton");
}

// Six fetches in a row, because only the later ones meet a client whose connection the server has
// closed.
TEST(HttpPlainServerTest, EveryFetchSucceedsFromAServerThatClosesAfterEachAnswer)
{
    PythonHttpServer server(PythonHttpServer::PlainModule);
    ASSERT_TRUE(server.IsRunning()) << "python3 -m http.server did not start";
    // The temporary file stream is closed at the end of this statement, so the page is complete on
    // disk before the first fetch.
    std::ofstream(server.Folder() + "/page.txt", std::ios::binary) << "page";
    Ptr<HttpClientRegistry> registry = HttpClientRegistry::Create();
    registry->Setup();
    PrintCapture prints;
    for (int i = 0; i < 6; i++)
    {
        Ptr<HttpStream> stream = HttpStream::Create();
        stream->SetURI(server.Url("page.txt").c_str());
        stream->SetAccessMode(IO::Stream::ReadAccess);
        ASSERT_TRUE(stream->Open()) << "fetch " << i << ": " << prints.Text();
        EXPECT_EQ(ReadAll(stream.get()), "page") << "fetch " << i;
        stream->Close();
    }
}
