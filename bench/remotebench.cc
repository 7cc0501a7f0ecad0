//------------------------------------------------------------------------------
//  bench/remotebench.cc
//
//  The remote control server answering 1,000 text commands of a loopback
//  client, against a raw framed echo over a plain loopback socket pair;
//  CmdLineArgs parsing a command line, against a std::string_view split into
//  the same name and pairs; Story::ScriptTable::Open of 50,000 rows in 1,000
//  blocks, against stepping a SELECT, std::sort and a std::map of the same
//  guids. Everything runs on the benchmark thread but the server's listener.
//  The server's connections print a line per reply: run with standard output
//  sent to /dev/null and --benchmark_out=FILE --benchmark_out_format=console.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "db2/dbserver.h"
#include "game/gametimesource.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "managers/timemanager.h"
#include "remote/remoteserver.h"
#include "story/scripttable.h"
#include "util/cmdlineargs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <random>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// Pairs each engine path with a hand-written baseline fed the same input, so the two times can be
// compared directly. Both socket benchmarks send the same frame NumCommands times per iteration
// through Connect, SendAll and RecvAll, both parsers take the same Line, and both table benchmarks
// read the file that ScriptDb wrote. Env and Db hold process-wide state built on first use; Db
// calls Env itself, so the table benchmarks need only Db.
const int NumCommands = 1000;
const int NumRows = 50000;
const int NumBlocks = 1000;
// The SQL strings in ScriptDb and BM_SqliteSortMap spell this name out again, so a rename has to
// change them too.
const char* const TableName = "_Story_Bench";
const char* const Command = "togglepause";

/// a free TCP port on 127.0.0.1
ushort
FreePort()
{
    // The address is zeroed, so bind sees port 0 and the system picks an unused port; getsockname
    // then reads back which one it was. The socket is closed so that the caller can bind the port
    // itself.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    bind(s, (sockaddr*)&addr, sizeof(addr));
    getsockname(s, (sockaddr*)&addr, &len);
    close(s);
    return ntohs(addr.sin_port);
}

/// a blocking loopback client with TCP_NODELAY
int
Connect(ushort port)
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    connect(s, (sockaddr*)&addr, sizeof(addr));
    // Each command is a small write that waits for its reply, so Nagle's algorithm could hold it
    // back and the benchmark would time that delay.
    int one = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return s;
}

/// a 'TCPM' frame of a payload
std::string
Frame(const std::string& payload)
{
    // The length goes out in network byte order and counts the payload alone. "togglepause" has 11
    // characters, so its length bytes are 00 00 00 0B and the whole frame is 4 + 4 + 11 = 19
    // bytes. The explicit size of 4 in the string constructor keeps those zero bytes, which would
    // otherwise end the string.
    const uint32_t n = htonl((uint32_t)payload.size());
    return std::string("TCPM") + std::string((const char*)&n, 4) + payload;
}

// Loops because send may take only part of the bytes. An error ends the loop early and is not
// reported; MSG_NOSIGNAL turns a closed peer into such an error instead of a SIGPIPE that would
// end the process.
void
SendAll(int s, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        ssize_t n = send(s, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
        {
            return;
        }
        done += (size_t)n;
    }
}

// Blocks until exactly size bytes have arrived, since a stream socket may deliver a frame in
// pieces. Returns false when the peer closes or recv fails, and buf then holds only the bytes
// received so far.
bool
RecvAll(int s, char* buf, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        ssize_t n = recv(s, buf + done, size - done, 0);
        if (n <= 0)
        {
            return false;
        }
        done += (size_t)n;
    }
    return true;
}

/// a kernel for the file server and the console
struct Environment
{
    Environment() :
        kernel(new nKernelServer)
    {
    }
    nKernelServer* kernel;
};

// The static is built on the first call and shared by later ones, so the process gets a single
// kernel however many benchmarks run, or however often the library repeats one.
Environment&
Env()
{
    static Environment env;
    return env;
}

// Client and server take turns on this one thread: the client sends a command, then OnFrame is
// called until reply bytes show up. Connecting and closing stay outside the timed loop.
void
BM_RemoteServerCommands(benchmark::State& state)
{
    Env();
    // the command pauses and continues the game time through the time manager
    Ptr<Managers::TimeManager> timeManager = Managers::TimeManager::Create();
    timeManager->OnActivate();
    Ptr<Game::GameTimeSource> gameTime = Game::GameTimeSource::Create();
    timeManager->AttachTimeSource(gameTime.get());
    Ptr<Remote::RemoteServer> server = Remote::RemoteServer::Create();
    server->SetPort(FreePort());
    if (!server->Open())
    {
        state.SkipWithError("the remote server did not open");
        timeManager->OnDeactivate();
        return;
    }
    int client = Connect(server->GetPort());
    // The connection is accepted on the server's listener thread, so Connect can return before the
    // server counts the client. Timing starts only once it does.
    while (server->GetNumClientConnections() < 1)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    const std::string frame = Frame(Command);
    // Room for one reply frame with a four-byte payload: 8 bytes of header plus 4, the size of the
    // frame that BM_RawFramedEcho sends back.
    char reply[12];
    for (auto _ : state)
    {
        for (int i = 0; i < NumCommands; i++)
        {
            SendAll(client, frame);
            // A blocking receive here would never return, because the reply is produced by OnFrame
            // on this same thread. MSG_DONTWAIT makes the check return at once, and MSG_PEEK
            // leaves the byte in the socket so that RecvAll still reads the frame from its start.
            while (recv(client, reply, 1, MSG_PEEK | MSG_DONTWAIT) <= 0)
            {
                server->OnFrame();
            }
            RecvAll(client, reply, sizeof(reply));
        }
    }
    close(client);
    server->Close();
    timeManager->OnDeactivate();
}
// One iteration is 1,000 round trips, so a reading of 5 ms means 5 microseconds per command.
BENCHMARK(BM_RemoteServerCommands)->Unit(benchmark::kMillisecond);

// The floor for the server benchmark: the same frame sizes and socket options, but no command
// handling. One thread plays both ends, which works because 19 bytes out and 12 back fit in the
// socket buffers, so neither send waits for its reader.
void
BM_RawFramedEcho(benchmark::State& state)
{
    const ushort port = FreePort();
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    bind(listener, (sockaddr*)&addr, sizeof(addr));
    listen(listener, 1);
    // Connecting before accept does not deadlock: the system completes the handshake for a
    // listening socket and queues the connection until accept takes it.
    int client = Connect(port);
    int peer = accept(listener, nullptr, nullptr);
    int one = 1;
    setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    const std::string frame = Frame(Command);
    const std::string ok = Frame("<ok>");
    char buf[64];
    for (auto _ : state)
    {
        for (int i = 0; i < NumCommands; i++)
        {
            SendAll(client, frame);
            // The header is read first to learn the payload size, which sits after the four tag
            // bytes. For this frame ntohl gives 11, so the next read takes 11 bytes and overwrites
            // the header; the minimum keeps that read inside buf.
            RecvAll(peer, buf, 8);
            uint32_t size = 0;
            memcpy(&size, buf + 4, 4);
            RecvAll(peer, buf, std::min<size_t>(ntohl(size), sizeof(buf)));
            SendAll(peer, ok);
            RecvAll(client, buf, ok.size());
        }
    }
    close(peer);
    close(client);
    close(listener);
}
BENCHMARK(BM_RawFramedEcho)->Unit(benchmark::kMillisecond);

// One name and six name=value pairs, with a quoted value that contains a blank, so both parsers
// have to handle quotes.
const char* const Line =
    "createentity category=Tree template=\"oak big\" pos=1.5,2,3 rot=0 scale=1.25 guid=7f000000-0000-4000-8000-0000000000aa";

void
BM_CmdLineArgsParse(benchmark::State& state)
{
    const nString line(Line);
    for (auto _ : state)
    {
        CmdLineArgs args(line);
        benchmark::DoNotOptimize(args.GetNumArgs());
    }
}
BENCHMARK(BM_CmdLineArgsParse);

/// split like CmdLineArgs: separators " \t\n=", a quoted token runs to its closing quote
std::vector<std::string_view>
SplitFenced(std::string_view text)
{
    // The tokens are views into text, so the caller's string must outlive them. In a="b c" the
    // first token is a, the scan skips the equals sign and finds the quote at 2 and its partner at
    // 6, and the token becomes the three characters b c.
    std::vector<std::string_view> tokens;
    const std::string_view separators = " \t\n=";
    size_t p = 0;
    while (true)
    {
        p = text.find_first_not_of(separators, p);
        if (p == std::string_view::npos)
        {
            return tokens;
        }
        if (text[p] == '"')
        {
            size_t close = text.find('"', p + 1);
            // An empty pair of quotes still yields an empty token, so a name keeps its value.
            // Without a closing quote the opening one is dropped and the rest is split as plain
            // text.
            if (close != std::string_view::npos)
            {
                tokens.push_back(text.substr(p + 1, close - p - 1));
                p = close + 1;
                continue;
            }
            p++;
        }
        // find_first_of gives npos when the token runs to the end of the text; npos is the largest
        // size_t, so the minimum turns it into the text's length.
        size_t end = std::min(text.find_first_of(separators, p), text.size());
        tokens.push_back(text.substr(p, end - p));
        p = end;
    }
}

void
BM_StringViewSplit(benchmark::State& state)
{
    const std::string line(Line);
    for (auto _ : state)
    {
        std::vector<std::string_view> tokens = SplitFenced(line);
        std::string name(tokens[0]);
        std::vector<std::pair<std::string, std::string>> pairs;
        // Token 0 is the command name and the rest go in twos. Line gives 13 tokens, so i takes 1,
        // 3 and so on to 11 and yields six pairs; a last name without a value would be left out.
        for (size_t i = 1; i + 1 < tokens.size(); i += 2)
        {
            pairs.emplace_back(std::string(tokens[i]), std::string(tokens[i + 1]));
        }
        benchmark::DoNotOptimize(pairs.data());
        benchmark::DoNotOptimize(name.data());
    }
}
BENCHMARK(BM_StringViewSplit);

/// the static database of the script table benchmarks in a temporary folder
struct ScriptDb
{
    ScriptDb()
    {
        // The kernel has to exist before the file server is used below.
        Env();
        std::string pattern = (std::filesystem::temp_directory_path() / "remotebench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
        {
            return;
        }
        this->dir = pattern;
        this->file = (this->dir / "static.db4").string();
        nFileServer2::Instance()->SetAssign("bench", (this->dir.string() + "/").c_str());
        sqlite3* db = nullptr;
        sqlite3_open(this->file.c_str(), &db);
        // All the inserts share one transaction, so SQLite does not commit, and sync to disk, once
        // per row.
        sqlite3_exec(db, "CREATE TABLE \"_Story_Bench\" (\"Guid\" BLOB); BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO \"_Story_Bench\" VALUES (?)", -1, &insert, nullptr);
        // The fixed seed gives the same rows on every run, which keeps results comparable.
        std::mt19937 random(7);
        for (int i = 0; i < NumRows; i++)
        {
            unsigned char guid[16] = {};
            // The guid depends on block alone, so rows that draw the same number share a guid,
            // about 50 rows per block. Block 10 starts with 0A 00 00 00 on a little-endian host
            // and ends with 370 mod 256 = 114.
            const uint32_t block = random() % NumBlocks;
            memcpy(guid, &block, sizeof(block));
            guid[15] = (unsigned char)(block * 37);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since the binding outlasts the reset
            // while guid ends with this pass of the loop.
            sqlite3_bind_blob(insert, 1, guid, sizeof(guid), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        this->server = Db2::DbServer::Create();
        this->server->OpenStaticDatabase("bench:static.db4");
    }
    ~ScriptDb()
    {
        // The databases are closed before their folder is deleted.
        this->server->CloseAllDatabases();
        this->server = nullptr;
        std::filesystem::remove_all(this->dir);
    }
    std::filesystem::path dir;
    std::string file;
    Ptr<Db2::DbServer> server;
};

ScriptDb&
Db()
{
    static ScriptDb db;
    return db;
}

void
BM_ScriptTableOpen(benchmark::State& state)
{
    Db();
    Ptr<Story::ScriptTable> table = Story::ScriptTable::Create();
    table->SetTableName(TableName);
    table->SetBlockAttrId(Attr::AttrId("Guid"));
    for (auto _ : state)
    {
        // Each iteration starts from a closed table; the row count is read while the table is
        // open.
        table->Open();
        benchmark::DoNotOptimize(table->GetReader()->GetNumRows());
        table->Close();
    }
}
BENCHMARK(BM_ScriptTableOpen)->Unit(benchmark::kMillisecond);

using RawGuid = std::array<unsigned char, 16>;

/// UUID order: the 32-bit and 16-bit fields as numbers (little-endian), then the bytes
bool
UuidLess(const RawGuid& a, const RawGuid& b)
{
    // Comparing the fields as numbers differs from comparing bytes: FF 00 00 00 is 255 and sorts
    // before 00 01 00 00, which is 256, while memcmp would put it after. Equal guids give false,
    // as std::sort and std::map require of an ordering.
    uint32_t a1 = 0, b1 = 0;
    uint16_t a2 = 0, b2 = 0, a3 = 0, b3 = 0;
    memcpy(&a1, a.data(), 4);
    memcpy(&b1, b.data(), 4);
    if (a1 != b1)
    {
        return a1 < b1;
    }
    memcpy(&a2, a.data() + 4, 2);
    memcpy(&b2, b.data() + 4, 2);
    if (a2 != b2)
    {
        return a2 < b2;
    }
    memcpy(&a3, a.data() + 6, 2);
    memcpy(&b3, b.data() + 6, 2);
    if (a3 != b3)
    {
        return a3 < b3;
    }
    return memcmp(a.data() + 8, b.data() + 8, 8) < 0;
}

struct UuidOrder
{
    bool operator()(const RawGuid& a, const RawGuid& b) const { return UuidLess(a, b); }
};

void
BM_SqliteSortMap(benchmark::State& state)
{
    const std::string file = Db().file;
    for (auto _ : state)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT \"Guid\" FROM \"_Story_Bench\"", -1, &select, nullptr);
        std::vector<std::pair<RawGuid, int>> rows;
        rows.reserve(NumRows);
        for (int row = 0; SQLITE_ROW == sqlite3_step(select); row++)
        {
            // Starting from zeros pads a blob shorter than 16 bytes, and a longer one is cut to
            // 16.
            RawGuid guid = {};
            const int size = std::min(sqlite3_column_bytes(select, 0), 16);
            memcpy(guid.data(), sqlite3_column_blob(select, 0), (size_t)size);
            rows.emplace_back(guid, row);
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return UuidLess(a.first, b.first); });
        std::vector<std::vector<int>> blocks;
        std::map<RawGuid, int, UuidOrder> index;
        // Sorting has made equal guids neighbours, so the inner loop takes one whole run and moves
        // i past it; that is why the outer loop has no step of its own. Sorted guids A A B give
        // block 0 with two rows and block 1 with one.
        for (size_t i = 0; i < rows.size();)
        {
            std::vector<int> block;
            const RawGuid key = rows[i].first;
            for (; (i < rows.size()) && (rows[i].first == key); i++)
            {
                block.push_back(rows[i].second);
            }
            // std::sort may reorder equal guids, so the row numbers are sorted again to restore
            // the order in which they were read.
            std::sort(block.begin(), block.end());
            // The size before the push is the position the block is about to take.
            index.emplace(key, (int)blocks.size());
            blocks.push_back(std::move(block));
        }
        benchmark::DoNotOptimize(index.size());
    }
}
BENCHMARK(BM_SqliteSortMap)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
