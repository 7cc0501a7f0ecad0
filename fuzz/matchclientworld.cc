//------------------------------------------------------------------------------
//  matchclientworld.cc
//------------------------------------------------------------------------------
#include "matchclientworld.h"
#include "net/clientreceivethread.h"
#include "net/netconnection.h"
#include "net/netprint.h"
#include "physics/level.h"

#include <cstdlib>

namespace
{
/// seconds of one game frame
const double FrameLength = 0.02;

// Null until Instance() has made the world and again after Close(), which owns its deletion.
MatchClientWorld* TheWorld = nullptr;
} // namespace

// Indexed by the state numbers passed to Enter(), so order matters: StartMatch() takes entry 0 as
// the lobby, and Enter() takes the last, NumStates - 1, as the battle.
const char* const MatchClientWorld::States[] = { "GameState_Menu", "GameState_Deploy", "GameState_SwitchTower",
                                                 "GameState_Battle" };

//------------------------------------------------------------------------------
MatchClientWorld*
MatchClientWorld::Instance()
{
    if (nullptr == TheWorld)
    {
        TheWorld = new MatchClientWorld;
        TheWorld->Open();
        // Exit handlers run in reverse order of registration, so registering after Open() closes
        // the world before statics constructed up to here are destroyed.
        std::atexit(Close);
    }
    return TheWorld;
}

//------------------------------------------------------------------------------
void
MatchClientWorld::StartMatch()
{
    this->client->LeaveMatch();
    this->client->ProcessMessages();
    this->client->RemoveAllEffects();
    // The focus is dropped before the entities are removed, so it does not stay on one that is
    // going away.
    this->focusManager->SetFocusEntity(nullptr);
    this->entityManager->RemoveAllEntities();
    this->entityManager->OnFrame();
    this->EnterState(States[0]);
    this->client->Reset();
}

//------------------------------------------------------------------------------
void
MatchClientWorld::Enter(int state)
{
    // A state that is already current is not entered again, so consecutive deliveries to one state
    // continue in it.
    if (this->app->GetCurrentState() != States[state])
    {
        this->EnterState(States[state]);
    }
    // Only state 3 passes; a battle already under way is not started twice.
    if ((NumStates - 1 == state) && !this->client->HasBattleStarted())
    {
        this->client->StartBattle();
    }
}

//------------------------------------------------------------------------------
void
MatchClientWorld::Frame()
{
    this->client->ProcessMessages();
    // StartMatch() leaves the time alone, so it keeps rising across matches and inputs: 50 frames
    // add 1.0 second.
    this->time += FrameLength;
    Now = this->time;
    this->physicsServer->SetTime(this->time);
    this->entityManager->OnFrame();
}

//------------------------------------------------------------------------------
void
MatchClientWorld::Receive(NetStreamReader& reader, NetConnection& connection, uint8_t* chunk, int length)
{
    const NetStreamReader::Result result = reader.Receive(chunk, length);
    // An overflow reaches the client as a lost connection record; a result other than these two
    // hands nothing on for this chunk.
    if (NetStreamReader::Overflow == result)
    {
        connection.ReceiveFromServer(ClientReceiveThread::ConnectionLost, ClientReceiveThread::ConnectionLostLength);
    }
    else if (NetStreamReader::Delivered == result)
    {
        connection.ReceiveFromServer(reader.GetDelivery(), reader.GetDeliveryLength());
    }
}

//------------------------------------------------------------------------------
void
MatchClientWorld::Open()
{
    this->SetUp();
    this->physicsServer->SetLevel(Physics::Level::Create());
    NetPrint::SetEnabled(false);
}

//------------------------------------------------------------------------------
void
MatchClientWorld::Close()
{
    TheWorld->TearDown();
    delete TheWorld;
    TheWorld = nullptr;
}

//------------------------------------------------------------------------------
void
MatchClientWorld::TestBody()
{
}
