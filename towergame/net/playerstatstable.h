#pragma once
//------------------------------------------------------------------------------
//  PlayerStatsTable
//
//  The score table of a match: one PlayerStats row per client id, in id
//  order. Rows are made by SetPlayer, or fresh when a missing one is read;
//  the counters and the winner flag change rows that exist and make none,
//  so an id that names no player of the match never gets a row. Only
//  client ids 0 to MaxClientId are kept.
//------------------------------------------------------------------------------
#include "net/netmessages.h"

#include <map>

class PlayerStatsTable
{
public:
    /// highest client id with a row
    static const int MaxClientId = 8;

    /// remove every row
    void Clear();
    /// set a row's client id and colour
    void SetPlayer(int clientId, int colorIndex);
    /// set the winner flag of an existing row
    void SetWinner(int clientId);
    /// one more projectile fired
    void CountFired(int clientId);
    /// one more projectile hit
    void CountHit(int clientId);
    /// one more enemy tower destroyed
    void CountTowerDestroyed(int clientId);
    /// one more own tower lost
    void CountTowerLost(int clientId);
    /// one more enemy's tower destroyed, as told by the victim
    void CountDidPunk(int clientId);
    /// one more own tower destroyed by an enemy
    void CountWasPunked(int clientId);
    /// one more tower of the own team destroyed
    void CountTeamPunk(int clientId);

    /// the row of a client id, created fresh when missing
    NetMessage::PlayerStats& operator[](int clientId);
    /// every row by client id
    const std::map<int, NetMessage::PlayerStats>& GetRows() const;

private:
    /// add one to a counter of an existing row
    void Count(int clientId, int32_t NetMessage::PlayerStats::*counter);
    /// true for client ids that may have a row
    static bool IsKept(int clientId);

    std::map<int, NetMessage::PlayerStats> rows;
};
