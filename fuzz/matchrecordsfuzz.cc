//------------------------------------------------------------------------------
//  matchrecordsfuzz.cc
//
//  Every kind of host record, whole and well framed, with its fields filled
//  from a table of hostile values, handed to the match client in each of
//  its states (the world of MatchClientWorld). The input is a list of
//  four-byte commands: the state (modulo 4: lobby, deploy, switch tower,
//  battle; from 0x80 on, a new match instead of a record), the record type (modulo 32), the value (modulo the table) and
//  the field: 0 fills every 32-bit word of the record after its type and
//  size, k > 0 only word k - 1 (modulo their number); the last value leaves
//  the record plain. Each command's record starts as the type's plain
//  record from the team mate (client id 1); after it the game runs a frame.
//  Each match begins with a fixed opening that lets the records reach deep: the client joins as id 0, its mate joins, the settings,
//  teams and tower shares arrive, and the mate places a tower. No record of
//  a host may end the program: every abort is a defect.
//------------------------------------------------------------------------------
#include "matchclientworld.h"
#include "net/gameclient.h"
#include "net/netconnection.h"
#include "net/netframing.h"
#include "net/netmessages.h"

#include <cstring>
#include <limits>
#include <utility>
#include <vector>

using namespace NetMessage;

namespace
{
/// the hostile values; the zero rotation clears the 3x3 part of a record's transform, or zeroes words
enum Value
{
    NaN,
    PlusInfinity,
    MinusInfinity,
    Huge,
    MinusHuge,
    Denormal,
    ZeroRotation,
    MinusOne,
    MaxInt,
    MinInt,
    PastEveryIndex,
    MinusByte,
    Unchanged,
    NumValues
};

/// the 32-bit pattern of a value
uint32_t
Pattern(Value value)
{
    const float floats[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), 3.0e38f, -3.0e38f,
                             std::numeric_limits<float>::denorm_min(), 0.0f };
    const uint32_t ints[] = { 0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x09090909u, 0x80808080u };
    uint32_t bits = 0;
    if (value <= ZeroRotation)
    {
        std::memcpy(&bits, &floats[value], sizeof(bits));
        return bits;
    }
    return ints[value - MinusOne];
}

/// the client id of the team mate
const int MateId = 1;

/// the bytes of a record
template<class RECORD> std::vector<uint8_t>
Bytes(const RECORD& record)
{
    std::vector<uint8_t> bytes(sizeof(RECORD));
    Write(bytes.data(), record);
    return bytes;
}

/// the plain record of a layout, from the team mate
template<class RECORD> std::vector<uint8_t>
Plain()
{
    RECORD record;
    record.header.clientId = MateId;
    return Bytes(record);
}

/// the plain record of a type; a header alone for types without a layout
std::vector<uint8_t>
PlainRecord(int type)
{
    switch (type)
    {
        case NetMessageType::PlayerJoined: return Plain<PlayerJoined>();
        case NetMessageType::ClientConnected: return Plain<ClientConnected>();
        case NetMessageType::ClientDisconnected: return Plain<ClientDisconnected>();
        case NetMessageType::Shot: return Plain<Shot>();
        case NetMessageType::TowerPlaced: return Plain<TowerPlaced>();
        case NetMessageType::TowerAim: return Plain<TowerAim>();
        case NetMessageType::PlayerReady: return Plain<PlayerReady>();
        case NetMessageType::PlayerStats: return Plain<PlayerStats>();
        case NetMessageType::PlayerLost: return Plain<PlayerLost>();
        case NetMessageType::LobbySettings: return Plain<LobbySettings>();
        case NetMessageType::TowerHit: return Plain<TowerHit>();
        case NetMessageType::ProjectileImpact: return Plain<ProjectileImpact>();
        case NetMessageType::ObstacleHit: return Plain<ObstacleHit>();
        case NetMessageType::TowerDestroyed: return Plain<TowerDestroyed>();
        case NetMessageType::PhaseDone: return Plain<PhaseDone>();
        case NetMessageType::PlayerColor: return Plain<PlayerColor>();
        case NetMessageType::TowerMoved: return Plain<TowerMoved>();
        case NetMessageType::TowerShare: return Plain<TowerShare>();
        case NetMessageType::TeamAssignment: return Plain<TeamAssignment>();
        case NetMessageType::TowerOccupied: return Plain<TowerOccupied>();
        case NetMessageType::Winner: return Plain<Winner>();
        case NetMessageType::TowerState: return Plain<TowerState>();
        case NetMessageType::TornloberSpawned: return Plain<TornloberSpawned>();
        case NetMessageType::TornloberTarget: return Plain<TornloberTarget>();
        case NetMessageType::TornloberVisibility: return Plain<TornloberVisibility>();
        case NetMessageType::StatsRequest: return Plain<StatsRequest>();
        case NetMessageType::PunkNotice: return Plain<PunkNotice>();
        case NetMessageType::Chat: return Plain<Chat>();
        default:
        {
            NetMessageHeader header(type, (int32_t)sizeof(NetMessageHeader));
            header.clientId = MateId;
            return Bytes(header);
        }
    }
}

/// offset of a type's transform, -1 for a type without one
int
TransformOffset(int type)
{
    switch (type)
    {
        case NetMessageType::TowerPlaced: return (int)offsetof(TowerPlaced, transform);
        case NetMessageType::TowerMoved: return (int)offsetof(TowerMoved, transform);
        default: return -1;
    }
}

/// fill the record's words after its type and size with a value: every word (field 0) or one
void
Fill(std::vector<uint8_t>& record, int type, Value value, int field)
{
    const int firstWord = 8;
    const int numWords = ((int)record.size() - firstWord) / 4;
    const int transform = TransformOffset(type);
    if (Unchanged == value)
    {
        return;
    }
    if ((ZeroRotation == value) && (transform >= 0))
    {
        for (int i = 0; i < 12; i++)
        {
            std::memset(record.data() + transform + 4 * i, 0, 4);
        }
        return;
    }
    const uint32_t bits = Pattern(value);
    for (int word = 0; word < numWords; word++)
    {
        if ((0 == field) || ((field - 1) % numWords == word))
        {
            std::memcpy(record.data() + firstWord + 4 * word, &bits, sizeof(bits));
        }
    }
}
/// the opening of a match: the host's records of the lobby and the deploy phase, each with its state
std::vector<std::pair<int, std::vector<uint8_t>>>
Opening()
{
    PlayerJoined own;
    own.header.clientId = 0;
    std::strcpy(own.name, "host");
    PlayerJoined mate;
    mate.header.clientId = MateId;
    std::strcpy(mate.name, "mate");
    LobbySettings settings;
    settings.header.clientId = 0;
    settings.deployTime = 30;
    settings.towersPerTeam = 4;
    TeamAssignment team;
    team.teamSize = 2;
    team.numTeams = 2;
    TowerShare share;
    share.header.clientId = 0;
    share.numTowers = 2;
    TowerPlaced placed;
    placed.header.clientId = MateId;
    placed.towerIndex = 2;
    placed.colorIndex = 1;
    placed.transform[12] = 5.0f;
    placed.transform[14] = 5.0f;
    return { { 0, Bytes(own) }, { 0, Bytes(mate) }, { 0, Bytes(settings) }, { 0, Bytes(team) },
             { 0, Bytes(share) }, { 1, Bytes(placed) } };
}

/// frame a record, hand it to the client in a state and run a frame
void
Deliver(MatchClientWorld* world, NetStreamReader& reader, NetConnection& connection, int state,
        std::vector<uint8_t>& record)
{
    static std::vector<uint8_t> frame;
    world->Enter(state);
    FrameEncode(record.data(), (int)record.size(), frame);
    MatchClientWorld::Receive(reader, connection, frame.data(), (int)frame.size());
    world->Frame();
}

/// a new match, opened
void
StartMatch(MatchClientWorld* world, NetStreamReader& reader, NetConnection& connection)
{
    world->StartMatch();
    for (auto& [state, record] : Opening())
    {
        Deliver(world, reader, connection, state, record);
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MatchClientWorld* world = MatchClientWorld::Instance();
    NetStreamReader reader;
    NetConnection connection(GameClient::Instance());
    StartMatch(world, reader, connection);
    for (size_t pos = 0; pos + 4 <= size; pos += 4)
    {
        if (data[pos] >= 0x80)
        {
            StartMatch(world, reader, connection);
            continue;
        }
        const int type = data[pos + 1] % NetMessageType::NumTypes;
        std::vector<uint8_t> record = PlainRecord(type);
        Fill(record, type, (Value)(data[pos + 2] % NumValues), data[pos + 3]);
        Deliver(world, reader, connection, data[pos] % MatchClientWorld::NumStates, record);
    }
    return 0;
}
