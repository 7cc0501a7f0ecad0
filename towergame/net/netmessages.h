#pragma once
//------------------------------------------------------------------------------
//  NetMessage
//
//  The layouts of the match records. Each record is a header followed by its
//  body at fixed offsets; constructing one sets its type and size, client id
//  -1, and clears the body. Integers are 32-bit unless declared 8-bit, floats
//  single precision, texts zero-terminated inside their fields. Types 1, 4,
//  5 and 11 are unused and have no layout beyond the header.
//------------------------------------------------------------------------------
#include "net/netmessageheader.h"
#include "util/nstring.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace NetMessage
{
/// number of team colours; colour indices run from 0 (none) to this
const int NumColors = 8;
/// longest player name, without its terminator
const int MaxNameLength = 19;

/// type 0: a player's name, sent by a joining client and re-sent by the host
struct PlayerJoined
{
    PlayerJoined();
    NetMessageHeader header;
    char name[20] = {};
};

/// type 2: a new connection, built by the host's network layer
struct ClientConnected
{
    ClientConnected();
    NetMessageHeader header;
};

/// type 3: a player left
struct ClientDisconnected
{
    ClientDisconnected();
    NetMessageHeader header;
};

/// type 6: a fired shot
struct Shot
{
    Shot();
    NetMessageHeader header;
    float velocity[3] = {};
    float origin[3] = {};
    float shotParameter = 0.0f;
    int32_t sequenceNumber = 0;
    int8_t ammoKind = 0;
    int8_t towerIndex = 0;
    int8_t teamIndex = 0;
    int8_t pad = 0;
};

/// type 7: a placed tower
struct TowerPlaced
{
    TowerPlaced();
    NetMessageHeader header;
    int32_t teamIndex = 0;
    float transform[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    int8_t towerIndex = 0;
    int8_t colorIndex = 0;
    int8_t pad[2] = {};
};

/// type 8: where a tower aims
struct TowerAim
{
    TowerAim();
    NetMessageHeader header;
    int32_t towerIndex = 0;
    int32_t teamIndex = 0;
    float targetYaw = 0.0f;
    float targetPitch = 0.0f;
};

/// type 9: a player is ready in the lobby
struct PlayerReady
{
    PlayerReady();
    NetMessageHeader header;
};

/// type 10: one row of the score table; a fresh row has client id 0
struct PlayerStats
{
    PlayerStats();
    NetMessageHeader header;
    char name[20] = {};
    int32_t colorIndex = 0;
    int32_t projectilesFired = 0;
    int32_t projectilesHit = 0;
    int32_t towersDestroyed = 0;
    int32_t towersLost = 0;
    int32_t didPunk = 0;
    int32_t wasPunked = 0;
    int32_t teamPunk = 0;
    int8_t winner = 0;
    /// 1 in the rows that answer a StatsRequest, 0 in the rows the host pushes on its own
    int8_t answer = 0;
    int8_t pad[2] = {};
};

/// type 12: a player has no tower left
struct PlayerLost
{
    PlayerLost();
    NetMessageHeader header;
};

/// type 13: the host's lobby settings
struct LobbySettings
{
    LobbySettings();
    NetMessageHeader header;
    int32_t deployTime = 0;
    int32_t towersPerTeam = 0;
    int32_t levelIndex = 0;
};

/// type 14: a shot hit a tower
struct TowerHit
{
    TowerHit();
    NetMessageHeader header;
    int8_t teamIndex = 0;
    int8_t towerIndex = 0;
    int8_t shooterId = 0;
    int8_t pad = 0;
    int32_t projectileId = 0;
    int32_t damage = 0;
};

/// type 15: where a projectile ended
struct ProjectileImpact
{
    ProjectileImpact();
    NetMessageHeader header;
    int32_t projectileId = 0;
    float position[3] = {};
    int8_t water = 0;
    int8_t pad[3] = {};
};

/// type 16: a shot hit an obstacle
struct ObstacleHit
{
    ObstacleHit();
    NetMessageHeader header;
    int32_t obstacleId = 0;
    int32_t projectileId = 0;
    int32_t damage = 0;
};

/// type 17: the sender lost a tower
struct TowerDestroyed
{
    TowerDestroyed();
    NetMessageHeader header;
    int32_t teamIndex = 0;
    int32_t killerId = 0;
    float position[3] = {};
};

/// type 18: the sender, or the whole match, is done with a phase
struct PhaseDone
{
    PhaseDone();
    NetMessageHeader header;
};

/// type 19: a colour step to the host, the resulting colour to the players
struct PlayerColor
{
    PlayerColor();
    NetMessageHeader header;
    int32_t color = 0;
};

/// type 20: a tower teleported
struct TowerMoved
{
    TowerMoved();
    NetMessageHeader header;
    int32_t teamIndex = 0;
    int32_t towerIndex = 0;
    float transform[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
};

/// type 21: the towers a player places
struct TowerShare
{
    TowerShare();
    NetMessageHeader header;
    int32_t firstTowerIndex = 0;
    int32_t numTowers = 0;
};

/// type 22: a player's team
struct TeamAssignment
{
    TeamAssignment();
    NetMessageHeader header;
    int8_t teamIndex = 0;
    int8_t teamSize = 0;
    int8_t numTeams = 0;
    int8_t pad = 0;
};

/// type 23: a Tornlober occupies or leaves a tower
struct TowerOccupied
{
    TowerOccupied();
    NetMessageHeader header;
    int32_t occupied = 0;
    int32_t teamIndex = 0;
    int32_t towerIndex = 0;
};

/// type 24: the colour of the winning team
struct Winner
{
    Winner();
    NetMessageHeader header;
    int32_t colorIndex = 0;
};

/// type 25: a tower's camera and ammunition levels
struct TowerState
{
    TowerState();
    NetMessageHeader header;
    int32_t towerIndex = 0;
    int32_t teamIndex = 0;
    float cameraPosition[3] = {};
    float cameraOffset[3] = {};
    float cameraLookatDirection[3] = {};
    int32_t ammoLevels[3] = {};
};

/// type 26: a player's Tornlober appeared
struct TornloberSpawned
{
    TornloberSpawned();
    NetMessageHeader header;
    int8_t kind = 0;
    int8_t teamIndex = 0;
    int8_t towerIndex = 0;
    char playerName[21] = {};
};

/// type 27: where a player's Tornlober walks
struct TornloberTarget
{
    TornloberTarget();
    NetMessageHeader header;
    int8_t teamIndex = 0;
    int8_t towerIndex = 0;
    int8_t pad[2] = {};
};

/// type 28: shows or hides a player's Tornlober
struct TornloberVisibility
{
    TornloberVisibility();
    NetMessageHeader header;
    int8_t teamIndex = 0;
    int8_t visible = 0;
    int8_t pad[2] = {};
};

/// type 29: asks the host for the score table
struct StatsRequest
{
    StatsRequest();
    NetMessageHeader header;
};

/// type 30: who destroyed whose tower
struct PunkNotice
{
    PunkNotice();
    NetMessageHeader header;
    int32_t killerColor = 0;
    char killerName[20] = {};
    int32_t victimColor = 0;
    char victimName[20] = {};
    float position[3] = {};
};

/// type 31: a lobby chat line
struct Chat
{
    Chat();
    NetMessageHeader header;
    int8_t colorIndex = 0;
    char name[20] = {};
    char text[103] = {};
};

#define NET_MESSAGE_CONSTRUCTOR(NAME, SIZE) \
    inline NAME::NAME() : header(NetMessageType::NAME, SIZE) {} \
    static_assert(sizeof(NAME) == SIZE)

NET_MESSAGE_CONSTRUCTOR(PlayerJoined, 32);
NET_MESSAGE_CONSTRUCTOR(ClientConnected, 12);
NET_MESSAGE_CONSTRUCTOR(ClientDisconnected, 12);
NET_MESSAGE_CONSTRUCTOR(Shot, 48);
NET_MESSAGE_CONSTRUCTOR(TowerPlaced, 84);
NET_MESSAGE_CONSTRUCTOR(TowerAim, 28);
NET_MESSAGE_CONSTRUCTOR(PlayerReady, 12);
NET_MESSAGE_CONSTRUCTOR(PlayerLost, 12);
NET_MESSAGE_CONSTRUCTOR(LobbySettings, 24);
NET_MESSAGE_CONSTRUCTOR(TowerHit, 24);
NET_MESSAGE_CONSTRUCTOR(ProjectileImpact, 32);
NET_MESSAGE_CONSTRUCTOR(ObstacleHit, 24);
NET_MESSAGE_CONSTRUCTOR(TowerDestroyed, 32);
NET_MESSAGE_CONSTRUCTOR(PhaseDone, 12);
NET_MESSAGE_CONSTRUCTOR(PlayerColor, 16);
NET_MESSAGE_CONSTRUCTOR(TowerMoved, 84);
NET_MESSAGE_CONSTRUCTOR(TowerShare, 20);
NET_MESSAGE_CONSTRUCTOR(TeamAssignment, 16);
NET_MESSAGE_CONSTRUCTOR(TowerOccupied, 24);
NET_MESSAGE_CONSTRUCTOR(Winner, 16);
NET_MESSAGE_CONSTRUCTOR(TowerState, 68);
NET_MESSAGE_CONSTRUCTOR(TornloberSpawned, 36);
NET_MESSAGE_CONSTRUCTOR(TornloberTarget, 16);
NET_MESSAGE_CONSTRUCTOR(TornloberVisibility, 16);
NET_MESSAGE_CONSTRUCTOR(StatsRequest, 12);
NET_MESSAGE_CONSTRUCTOR(PunkNotice, 72);
NET_MESSAGE_CONSTRUCTOR(Chat, 136);
#undef NET_MESSAGE_CONSTRUCTOR

inline PlayerStats::PlayerStats() :
    header(NetMessageType::PlayerStats, 68)
{
    this->header.clientId = 0;
}
static_assert(sizeof(PlayerStats) == 68);

/// a record's layout copied from received bytes, which must cover it
template<class RECORD> RECORD
Read(const uint8_t* bytes)
{
    RECORD record;
    std::memcpy(&record, bytes, sizeof(RECORD));
    return record;
}

/// a record's layout copied over received bytes, which must cover it
template<class RECORD> void
Write(uint8_t* bytes, const RECORD& record)
{
    std::memcpy(bytes, &record, sizeof(RECORD));
}

/// the text of a fixed-size field: up to its terminator, or the whole field when it has none
template<size_t SIZE> nString
FieldText(const char (&field)[SIZE])
{
    nString text;
    text.Set(field, (int)strnlen(field, SIZE));
    return text;
}

static_assert(offsetof(Shot, sequenceNumber) == 40 && offsetof(Shot, ammoKind) == 44 && offsetof(Shot, teamIndex) == 46);
static_assert(offsetof(TowerPlaced, transform) == 16 && offsetof(TowerPlaced, towerIndex) == 80);
static_assert(offsetof(TowerMoved, transform) == 20);
static_assert(offsetof(PlayerStats, colorIndex) == 32 && offsetof(PlayerStats, winner) == 64 &&
              offsetof(PlayerStats, answer) == 65 && sizeof(PlayerStats) == 68);
static_assert(offsetof(TowerHit, projectileId) == 16 && offsetof(TowerHit, damage) == 20);
static_assert(offsetof(ProjectileImpact, water) == 28);
static_assert(offsetof(TowerDestroyed, position) == 20);
static_assert(offsetof(TowerState, ammoLevels) == 56);
static_assert(offsetof(TornloberSpawned, playerName) == 15);
static_assert(offsetof(TornloberVisibility, visible) == 13);
static_assert(offsetof(PunkNotice, victimColor) == 36 && offsetof(PunkNotice, position) == 60);
static_assert(offsetof(Chat, name) == 13 && offsetof(Chat, text) == 33);
} // namespace NetMessage
