//------------------------------------------------------------------------------
//  matchbench.cc
//
//  The match server relaying records between 8 players on loopback, against
//  a plain TCP relay that forwards the same framed bytes without reading
//  them (one thread per connection, sends under one lock like the host's
//  semaphore). The players are in a match's deploy phase, each record
//  speaking for its sender's team. Relay: the 8 players send TowerAim
//  records round-robin, each reaches the 7 others. Round trip: player 0
//  sends one Shot, which reaches every player, and waits for its own copy.
//  The network diagnostics are switched off.
//------------------------------------------------------------------------------
#include "net/gameserver.h"
#include "net/netconnection.h"
#include "net/nethost.h"
#include "net/netmessages.h"
#include "net/netprint.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace NetMessage;

namespace
{
const int NumPlayers = 8;
/// records each player sends per iteration of the relay benchmarks
const int RecordsPerPlayer = 64;

/// a count with one waiter, woken only once the value it waits for is reached, so that
/// the match's players (counting each record) and the plain relay's (counting each chunk)
/// cost the same to wait for
class Counter
{
public:
    /// add to the count, waking the waiter when it reached its value
    void Add(int64_t amount)
    {
        int64_t now = this->value.fetch_add(amount) + amount;
        if (now >= this->awaited.load())
        {
            this->value.notify_all();
        }
    }

    /// wait until the count reaches the target
    void WaitFor(int64_t target)
    {
        this->awaited.store(target);
        int64_t now;
        while ((now = this->value.load()) < target)
        {
            this->value.wait(now);
        }
        this->awaited.store(INT64_MAX);
    }

    /// the count
    int64_t Load() const
    {
        return this->value.load();
    }

private:
    std::atomic<int64_t> value{0};
    std::atomic<int64_t> awaited{INT64_MAX};
};

/// counts the records a player receives, alone and together with other players
class CountingPlayer : public NetListener
{
public:
    explicit CountingPlayer(Counter* s) : shared(s) {}

    void ReceiveFromServer(const uint8_t* bytes, int) override
    {
        if (bytes)
        {
            if (Read<NetMessageHeader>(bytes).type == NetMessageType::TeamAssignment)
            {
                this->team.store(Read<TeamAssignment>(bytes).teamIndex);
            }
            this->mine.Add(1);
            this->shared->Add(1);
        }
    }

    Counter mine;
    Counter* shared;
    /// the team the match gave this player
    std::atomic<int> team{-1};
};

/// the match server with 8 joined players connected through the match client's connection
struct Match
{
    Match()
    {
        NetPrint::SetEnabled(false);
        GameServer::Instance()->StartHost(0, "127.0.0.1");
        int port = GameServer::Instance()->GetHost()->GetPort();
        for (int i = 0; i < NumPlayers; i++)
        {
            Counter* counter = (i == 0) ? &this->own : &this->others;
            this->players.emplace_back(new CountingPlayer(counter));
            this->connections.emplace_back(new NetConnection(this->players.back().get()));
            this->connections.back()->Connect("127.0.0.1", port);
            // the own name comes back once the host took the player in
            PlayerJoined joined;
            this->connections.back()->Send(&joined);
            this->players.back()->mine.WaitFor(1);
        }
        LobbySettings settings;
        settings.towersPerTeam = 4;
        this->connections[0]->Send(&settings);
        // own name, the earlier players' names and colours, the later players' names, the settings
        for (int i = 0; i < NumPlayers; i++)
        {
            this->players[(size_t)i]->mine.WaitFor(1 + 2 * i + (NumPlayers - 1 - i) + 1);
        }
        // the match starts: towers speak for the team of their sender only
        PlayerReady ready;
        for (std::unique_ptr<NetConnection>& connection : this->connections)
        {
            connection->Send(&ready);
        }
        // every player's ready notice, then the team, the tower share and the start of the deploy phase
        for (int i = 0; i < NumPlayers; i++)
        {
            this->players[(size_t)i]->mine.WaitFor(1 + 2 * i + (NumPlayers - 1 - i) + 1 + NumPlayers + 3);
        }
    }

    /// a record of a type that speaks for the team of a player
    template<class RECORD> RECORD OfTeam(int player) const
    {
        RECORD record;
        record.teamIndex = (decltype(record.teamIndex))this->players[(size_t)player]->team.load();
        return record;
    }

    ~Match()
    {
        this->connections.clear();
        GameServer::Instance()->Shutdown();
    }

    Counter own;
    Counter others;
    std::vector<std::unique_ptr<CountingPlayer>> players;
    std::vector<std::unique_ptr<NetConnection>> connections;
};

/// a plain relay: every byte a player sends goes to the other players, or to all
class PlainRelay
{
public:
    explicit PlainRelay(bool toSender) : includeSender(toSender)
    {
        this->listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        bind(this->listener, (sockaddr*)&addr, sizeof(addr));
        listen(this->listener, NumPlayers);
        getsockname(this->listener, (sockaddr*)&addr, &len);
        for (int i = 0; i < NumPlayers; i++)
        {
            int client = socket(AF_INET, SOCK_STREAM, 0);
            connect(client, (sockaddr*)&addr, sizeof(addr));
            NoDelay(client);
            this->clients.push_back(client);
            int server = accept(this->listener, nullptr, nullptr);
            NoDelay(server);
            this->servers.push_back(server);
        }
        for (int i = 0; i < NumPlayers; i++)
        {
            this->threads.emplace_back([this, i] { this->Forward(i); });
            Counter* counter = (i == 0) ? &this->own : &this->others;
            this->threads.emplace_back([this, i, counter] { this->Count(i, counter); });
        }
    }

    ~PlainRelay()
    {
        for (int s : this->clients)
        {
            shutdown(s, SHUT_RDWR);
        }
        for (int s : this->servers)
        {
            shutdown(s, SHUT_RDWR);
        }
        for (std::thread& t : this->threads)
        {
            t.join();
        }
        for (int s : this->clients)
        {
            close(s);
        }
        for (int s : this->servers)
        {
            close(s);
        }
        close(this->listener);
    }

    static void NoDelay(int s)
    {
        int one = 1;
        setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    }

    static void SendAll(int s, const char* bytes, size_t length)
    {
        while (length > 0)
        {
            ssize_t n = send(s, bytes, length, MSG_NOSIGNAL);
            if (n <= 0)
            {
                return;
            }
            bytes += n;
            length -= (size_t)n;
        }
    }

    /// the server side of one player: pass every chunk on
    void Forward(int from)
    {
        std::vector<char> buffer(65536);
        for (;;)
        {
            ssize_t n = recv(this->servers[(size_t)from], buffer.data(), buffer.size(), 0);
            if (n <= 0)
            {
                return;
            }
            std::lock_guard<std::mutex> guard(this->lock);
            for (int to = 0; to < NumPlayers; to++)
            {
                if (this->includeSender || (to != from))
                {
                    SendAll(this->servers[(size_t)to], buffer.data(), (size_t)n);
                }
            }
        }
    }

    /// the client side of one player: count the bytes received
    void Count(int player, Counter* counter)
    {
        std::vector<char> buffer(65536);
        for (;;)
        {
            ssize_t n = recv(this->clients[(size_t)player], buffer.data(), buffer.size(), 0);
            if (n <= 0)
            {
                return;
            }
            counter->Add(n);
        }
    }

    bool includeSender;
    int listener;
    std::vector<int> clients;
    std::vector<int> servers;
    std::vector<std::thread> threads;
    std::mutex lock;
    Counter own;
    Counter others;
};

/// the frame of a record, as the players send it
template<class RECORD> std::string
Framed(const RECORD& record)
{
    const uint8_t* bytes = (const uint8_t*)&record;
    std::string frame = "\x02";
    for (size_t i = 0; i < sizeof(RECORD); i++)
    {
        frame += (char)((((int8_t)bytes[i]) >> 4) | 0x30);
        frame += (char)((bytes[i] & 0x0F) | 0x30);
    }
    frame += '\x03';
    return frame;
}

void
BM_MatchServerRelay(benchmark::State& state)
{
    Match match;
    std::vector<TowerAim> aims;
    for (int i = 0; i < NumPlayers; i++)
    {
        aims.push_back(match.OfTeam<TowerAim>(i));
    }
    int64_t expected = match.others.Load();
    for (auto _ : state)
    {
        for (int round = 0; round < RecordsPerPlayer; round++)
        {
            for (int i = 0; i < NumPlayers; i++)
            {
                match.connections[(size_t)i]->Send(&aims[(size_t)i]);
            }
        }
        // player 0 counts its own copies apart: each record reaches 7 players
        expected += (int64_t)RecordsPerPlayer * NumPlayers * (NumPlayers - 1) - RecordsPerPlayer * (NumPlayers - 1);
        match.others.WaitFor(expected);
    }
    state.SetItemsProcessed(state.iterations() * RecordsPerPlayer * NumPlayers);
}

void
BM_PlainRelay(benchmark::State& state)
{
    PlainRelay relay(false);
    const std::string frame = Framed(TowerAim());
    const int64_t perIteration = (int64_t)frame.size() * RecordsPerPlayer * (NumPlayers - 1) * (NumPlayers - 1);
    int64_t expected = 0;
    for (auto _ : state)
    {
        for (int round = 0; round < RecordsPerPlayer; round++)
        {
            for (int client : relay.clients)
            {
                PlainRelay::SendAll(client, frame.data(), frame.size());
            }
        }
        expected += perIteration;
        relay.others.WaitFor(expected);
    }
    state.SetItemsProcessed(state.iterations() * RecordsPerPlayer * NumPlayers);
}

void
BM_MatchServerRoundTrip(benchmark::State& state)
{
    Match match;
    Shot shot = match.OfTeam<Shot>(0);
    int64_t expected = match.own.Load();
    for (auto _ : state)
    {
        match.connections[0]->Send(&shot);
        match.own.WaitFor(++expected);
    }
}

void
BM_PlainRoundTrip(benchmark::State& state)
{
    PlainRelay relay(true);
    const std::string frame = Framed(Shot());
    int64_t expected = 0;
    for (auto _ : state)
    {
        PlainRelay::SendAll(relay.clients[0], frame.data(), frame.size());
        expected += (int64_t)frame.size();
        relay.own.WaitFor(expected);
    }
}

BENCHMARK(BM_MatchServerRelay)->UseRealTime();
BENCHMARK(BM_PlainRelay)->UseRealTime();
BENCHMARK(BM_MatchServerRoundTrip)->UseRealTime();
BENCHMARK(BM_PlainRoundTrip)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
