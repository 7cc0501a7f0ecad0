//------------------------------------------------------------------------------
//  matchclientfuzz.cc
//
//  Host records through the match client's receive path, in the world of
//  MatchClientWorld. The input is a list of deliveries
//  separated by line feeds (no frame holds one). A delivery's first byte
//  modulo 4 picks the state the client is in when the rest arrives: the
//  lobby, deploy, switch tower or battle (which starts the battle). The rest
//  is one chunk of the host's byte stream, joined with the chunks before and
//  cut into records as the receive thread does; then the client handles
//  what arrived and the game runs a frame. No record of a host may end the
//  program: every abort is a defect.
//------------------------------------------------------------------------------
#include "matchclientworld.h"
#include "net/gameclient.h"
#include "net/netconnection.h"

#include <cstring>
#include <vector>

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MatchClientWorld* world = MatchClientWorld::Instance();
    world->StartMatch();
    NetStreamReader reader;
    NetConnection connection(GameClient::Instance());
    std::vector<uint8_t> chunk;
    size_t pos = 0;
    while (pos < size)
    {
        const uint8_t* end = (const uint8_t*)memchr(data + pos, '\n', size - pos);
        const size_t length = end ? (size_t)(end - data) - pos : size - pos;
        if (length > 0)
        {
            world->Enter(data[pos] % MatchClientWorld::NumStates);
            chunk.assign(data + pos + 1, data + pos + length);
            if (!chunk.empty())
            {
                MatchClientWorld::Receive(reader, connection, chunk.data(), (int)chunk.size());
            }
            world->Frame();
        }
        pos += length + 1;
    }
    return 0;
}
