//------------------------------------------------------------------------------
//  matchfuzz.cc
//
//  Match frames and records through the match server. For each input a host
//  is started on loopback and three players connect and join through their
//  sockets; then the input's deliveries go straight into the host's record
//  handling as if the players' receive threads had read them. The input is a
//  list of deliveries separated by line feeds (no frame holds one), each
//  starting with a byte whose value modulo 3 is the sending player's id.
//------------------------------------------------------------------------------
#include "fuzzfolder.h"
#include "logwriter.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/netframing.h"
#include "net/nethost.h"
#include "net/netmessages.h"
#include "net/netprint.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
const int NumPlayers = 3;

/// a player's socket connected to the host on loopback, -1 when it failed
int
ConnectPlayer(int port)
{
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons((uint16_t)port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if ((sock >= 0) && (0 != connect(sock, (const sockaddr*)&address, sizeof(address))))
    {
        close(sock);
        sock = -1;
    }
    return sock;
}

/// read what has arrived, waiting up to a time-out for the first bytes; true when an ETX came
bool
Drain(int sock, int timeoutMs)
{
    bool frameEnded = false;
    pollfd pollFd{ sock, POLLIN, 0 };
    while (poll(&pollFd, 1, timeoutMs) > 0)
    {
        uint8_t buffer[4096];
        const ssize_t received = recv(sock, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (received <= 0)
        {
            break;
        }
        frameEnded = frameEnded || (nullptr != memchr(buffer, NetFraming::ETX, (size_t)received));
        timeoutMs = 0;
    }
    return frameEnded;
}

/// send a player's name through its socket and wait until the host answered
bool
Join(int sock, int clientId)
{
    NetMessage::PlayerJoined joined;
    snprintf(joined.name, sizeof(joined.name), "player%d", clientId);
    std::vector<uint8_t> frame;
    FrameEncode(&joined, joined.header.size, frame);
    return (send(sock, frame.data(), frame.size(), MSG_NOSIGNAL) == (ssize_t)frame.size()) && Drain(sock, 5000);
}

/// set up the process once
void
Setup()
{
    static bool done = false;
    if (!done)
    {
        done = true;
        NetPrint::SetEnabled(false);
        LogWriter::SetDefaultFolder(FuzzFolder::Path().c_str());
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Setup();
    GameClient::Instance()->Reset();
    GameClient::Instance()->SetHosting(true);
    GameServer* server = GameServer::Instance();
    if (!server->StartHost(0, "127.0.0.1"))
    {
        fprintf(stderr, "matchfuzz: the host cannot listen\n");
        return 0;
    }
    server->GetHost()->SetSendTimeout(1.0);
    int players[NumPlayers];
    for (int i = 0; i < NumPlayers; i++)
    {
        players[i] = ConnectPlayer(server->GetHost()->GetPort());
        if ((players[i] < 0) || !Join(players[i], i))
        {
            // a set-up that failed on a loaded machine says nothing about the input
            fprintf(stderr, "matchfuzz: player %d could not join\n", i);
            server->Shutdown();
            for (int j = 0; j <= i; j++)
            {
                close(players[j]);
            }
            return 0;
        }
    }

    std::vector<uint8_t> delivery;
    size_t pos = 0;
    while (pos < size)
    {
        const uint8_t* end = (const uint8_t*)memchr(data + pos, '\n', size - pos);
        const size_t length = end ? (size_t)(end - data) - pos : size - pos;
        if (length > 0)
        {
            delivery.assign(data + pos + 1, data + pos + length);
            server->GetHost()->ReceiveFromClient(delivery.data(), (int)delivery.size(), data[pos] % NumPlayers);
            for (int player : players)
            {
                Drain(player, 0);
            }
        }
        pos += length + 1;
    }

    server->Shutdown();
    for (int player : players)
    {
        close(player);
    }
    return 0;
}
