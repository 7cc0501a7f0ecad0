//------------------------------------------------------------------------------
//  matchclientfuzz.cc
//
//  Host records through the match client's receive path. The client plays
//  in the world of the match client tests (ClientWorld: the databases, game,
//  physics and effects servers and the lobby, deploy, switch-tower and
//  battle states), with a physics level, so that a Tornlober sent to a tower
//  casts its rays into the simulation. The input is a list of deliveries
//  separated by line feeds (no frame holds one). A delivery's first byte
//  modulo 4 picks the state the client is in when the rest arrives: the
//  lobby, deploy, switch tower or battle (which starts the battle). The rest
//  is one chunk of the host's byte stream, joined with the chunks before and
//  cut into records as the receive thread does; then the client handles
//  what arrived and the game runs a frame. No record of a host may end the
//  program: every abort is a defect.
//------------------------------------------------------------------------------
#include "clientworld.h"
#include "net/clientreceivethread.h"
#include "net/netconnection.h"
#include "net/netprint.h"
#include "net/netstreamreader.h"
#include "physics/level.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
/// the states a delivery can pick, in the order of its selector
const char* const States[] = { "GameState_Menu", "GameState_Deploy", "GameState_SwitchTower", "GameState_Battle" };
const int NumStates = 4;
/// seconds of one game frame
const double FrameLength = 0.02;

/// the client tests' world, opened once for the process and closed at its exit
class MatchClientWorld : public ClientWorld
{
public:
    /// the world with a physics level
    void Open()
    {
        this->SetUp();
        this->physicsServer->SetLevel(Physics::Level::Create());
        NetPrint::SetEnabled(false);
    }
    /// the world closed
    void Close()
    {
        this->TearDown();
    }
    /// a new match: no entities, effects or records left, the lobby current, the client reset
    void StartMatch()
    {
        this->client->LeaveMatch();
        this->client->ProcessMessages();
        this->client->RemoveAllEffects();
        this->focusManager->SetFocusEntity(nullptr);
        this->entityManager->RemoveAllEntities();
        this->entityManager->OnFrame();
        this->EnterState(States[0]);
        this->client->Reset();
    }
    /// make a state current; the battle state starts the battle
    void Enter(int state)
    {
        if (this->app->GetCurrentState() != States[state])
        {
            this->EnterState(States[state]);
        }
        if ((NumStates - 1 == state) && !this->client->HasBattleStarted())
        {
            this->client->StartBattle();
        }
    }
    /// handle what arrived and run a game frame
    void Frame()
    {
        this->client->ProcessMessages();
        this->time += FrameLength;
        Now = this->time;
        this->physicsServer->SetTime(this->time);
        this->entityManager->OnFrame();
    }

private:
    void TestBody() override
    {
    }

    double time = 0.0;
};

MatchClientWorld* TheWorld = nullptr;

/// close the world before the statics it uses are destroyed
void
CloseWorld()
{
    TheWorld->Close();
    delete TheWorld;
    TheWorld = nullptr;
}

/// the world, opened on first use
MatchClientWorld*
World()
{
    if (nullptr == TheWorld)
    {
        TheWorld = new MatchClientWorld;
        TheWorld->Open();
        std::atexit(CloseWorld);
    }
    return TheWorld;
}

/// hand one received chunk to the client as the receive thread does
void
Receive(NetStreamReader& reader, NetConnection& connection, uint8_t* chunk, int length)
{
    const NetStreamReader::Result result = reader.Receive(chunk, length);
    if (NetStreamReader::Overflow == result)
    {
        connection.ReceiveFromServer(ClientReceiveThread::ConnectionLost, ClientReceiveThread::ConnectionLostLength);
    }
    else if (NetStreamReader::Delivered == result)
    {
        connection.ReceiveFromServer(reader.GetDelivery(), reader.GetDeliveryLength());
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MatchClientWorld* world = World();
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
            world->Enter(data[pos] % NumStates);
            chunk.assign(data + pos + 1, data + pos + length);
            if (!chunk.empty())
            {
                Receive(reader, connection, chunk.data(), (int)chunk.size());
            }
            world->Frame();
        }
        pos += length + 1;
    }
    return 0;
}
