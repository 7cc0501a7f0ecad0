//------------------------------------------------------------------------------
//  net/playerstatstable.cc
//------------------------------------------------------------------------------
#include "net/playerstatstable.h"

using NetMessage::PlayerStats;

//------------------------------------------------------------------------------
void
PlayerStatsTable::Clear()
{
    // After this the counters and SetWinner have no effect until SetPlayer or operator[] makes
    // rows again.
    this->rows.clear();
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::SetPlayer(int clientId, int colorIndex)
{
    if (IsKept(clientId))
    {
        // The index operator makes a missing row with its counters at zero. An existing row keeps
        // its counts, so a repeated call changes only the id and the colour.
        PlayerStats& row = this->rows[clientId];
        row.header.clientId = clientId;
        row.colorIndex = colorIndex;
    }
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::SetWinner(int clientId)
{
    // A lookup with find, since the index operator would insert a row for an unknown id.
    auto it = this->rows.find(clientId);
    if (it != this->rows.end())
    {
        // The flags of other rows stay as they are, so two calls with different ids mark two
        // winners.
        it->second.winner = 1;
    }
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::CountFired(int clientId)
{
    // The counter is passed as a pointer to member, so every Count method shares one lookup and
    // one rule for missing rows.
    this->Count(clientId, &PlayerStats::projectilesFired);
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::CountHit(int clientId)
{
    this->Count(clientId, &PlayerStats::projectilesHit);
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::CountTowerDestroyed(int clientId)
{
    this->Count(clientId, &PlayerStats::towersDestroyed);
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::CountTowerLost(int clientId)
{
    this->Count(clientId, &PlayerStats::towersLost);
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::CountDidPunk(int clientId)
{
    this->Count(clientId, &PlayerStats::didPunk);
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::CountWasPunked(int clientId)
{
    this->Count(clientId, &PlayerStats::wasPunked);
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::CountTeamPunk(int clientId)
{
    this->Count(clientId, &PlayerStats::teamPunk);
}

//------------------------------------------------------------------------------
PlayerStats&
PlayerStatsTable::operator[](int clientId)
{
    // Even a plain read inserts a missing id, so code that must not add rows goes through GetRows.
    // The reference stays valid while other rows are added, and Clear ends it.
    return this->rows[clientId];
}

//------------------------------------------------------------------------------
const std::map<int, PlayerStats>&
PlayerStatsTable::GetRows() const
{
    // This is the live table and not a copy: later counts show through it, and Clear empties it
    // for whoever holds it.
    return this->rows;
}

//------------------------------------------------------------------------------
void
PlayerStatsTable::Count(int clientId, int32_t PlayerStats::*counter)
{
    // a fresh row carries header id 0 and would stand for the host's in every table
    auto it = this->rows.find(clientId);
    if (it != this->rows.end())
    {
        // The arrow binds tighter than the member pointer operator, so the row is found first and
        // the counter is then picked from it.
        it->second.*counter += 1;
    }
}

//------------------------------------------------------------------------------
bool
PlayerStatsTable::IsKept(int clientId)
{
    // Both ends are included, so nine ids pass, 0 to 8.
    return (clientId >= 0) && (clientId <= MaxClientId);
}
