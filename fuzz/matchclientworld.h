#pragma once
//------------------------------------------------------------------------------
//  MatchClientWorld
//
//  The world of the match client tests (ClientWorld: the databases, game,
//  physics and effects servers and the lobby, deploy, switch-tower and
//  battle states) with a physics level, so that a Tornlober sent to a tower
//  casts its rays into the simulation; opened once for a fuzz process and
//  closed at its exit. The harnesses hand it host records as the client's
//  receive thread does.
//------------------------------------------------------------------------------
#include "clientworld.h"
#include "net/netstreamreader.h"

class NetConnection;

class MatchClientWorld : public ClientWorld
{
public:
    /// the states a harness can pick: the lobby, deploy, switch tower and battle
    static const char* const States[];
    /// number of states
    static const int NumStates = 4;

    /// the world, opened on first use
    static MatchClientWorld* Instance();

    /// a new match: no entities, effects or records left, the lobby current, the client reset
    void StartMatch();
    /// make a state current; the battle state starts the battle
    void Enter(int state);
    /// handle what arrived and run a game frame
    void Frame();
    /// hand one received chunk to the client as the receive thread does
    static void Receive(NetStreamReader& reader, NetConnection& connection, uint8_t* chunk, int length);

private:
    /// the world with a physics level
    void Open();
    /// close the world before the statics it uses are destroyed
    static void Close();
    void TestBody() override;

    double time = 0.0;
};
