/*
 * Fixes the numbers that stand in the type field of a record header, by which NetRecordCheck picks
 * the layout and the checks for a record. The values are spelled out because they travel between
 * peers, so renumbering one makes two builds misread each other's records.
 */
#pragma once
//------------------------------------------------------------------------------
//  NetMessageType
//
//  The record types of the match protocol, the first field of every record.
//------------------------------------------------------------------------------
#include <cstdint>

namespace NetMessageType
{
enum Type : int32_t
{
    PlayerJoined = 0,
    Reserved1 = 1,
    ClientConnected = 2,
    ClientDisconnected = 3,
    Reserved4 = 4,
    Reserved5 = 5,
    Shot = 6,
    TowerPlaced = 7,
    TowerAim = 8,
    PlayerReady = 9,
    PlayerStats = 10,
    Reserved11 = 11,
    PlayerLost = 12,
    LobbySettings = 13,
    TowerHit = 14,
    ProjectileImpact = 15,
    ObstacleHit = 16,
    TowerDestroyed = 17,
    PhaseDone = 18,
    PlayerColor = 19,
    TowerMoved = 20,
    TowerShare = 21,
    TeamAssignment = 22,
    TowerOccupied = 23,
    Winner = 24,
    TowerState = 25,
    TornloberSpawned = 26,
    TornloberTarget = 27,
    TornloberVisibility = 28,
    StatsRequest = 29,
    PunkNotice = 30,
    Chat = 31,

    // One past the highest type, and itself no record type; it is written by hand, so a type 32
    // would require raising it.
    NumTypes = 32,
};
} // namespace NetMessageType
