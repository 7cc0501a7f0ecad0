//------------------------------------------------------------------------------
//  net/netrecordcheck.cc
//------------------------------------------------------------------------------
#include "net/netrecordcheck.h"
#include "net/netmessages.h"
#include "physics/level.h"
#include "physics/server.h"
#include "physics/valuecheck.h"

#include <cmath>
#include <cstring>

using NetMessage::Read;

//------------------------------------------------------------------------------
int
NetRecordCheck::LayoutSize(int32_t type)
{
    using namespace NetMessage;
    // The sizes are minimums for IsWellFormed. Header-only types, the reserved ones and unknown
    // numbers share the default of 12 bytes, so a record of type 99 and size 12 counts as well
    // formed. A new type with a body needs a case here, or a record cut short after its header
    // would pass and later be read beyond its end.
    switch (type)
    {
        case NetMessageType::PlayerJoined: return sizeof(PlayerJoined);
        case NetMessageType::Shot: return sizeof(Shot);
        case NetMessageType::TowerPlaced: return sizeof(TowerPlaced);
        case NetMessageType::TowerAim: return sizeof(TowerAim);
        case NetMessageType::PlayerStats: return sizeof(PlayerStats);
        case NetMessageType::LobbySettings: return sizeof(LobbySettings);
        case NetMessageType::TowerHit: return sizeof(TowerHit);
        case NetMessageType::ProjectileImpact: return sizeof(ProjectileImpact);
        case NetMessageType::ObstacleHit: return sizeof(ObstacleHit);
        case NetMessageType::TowerDestroyed: return sizeof(TowerDestroyed);
        case NetMessageType::PlayerColor: return sizeof(PlayerColor);
        case NetMessageType::TowerMoved: return sizeof(TowerMoved);
        case NetMessageType::TowerShare: return sizeof(TowerShare);
        case NetMessageType::TeamAssignment: return sizeof(TeamAssignment);
        case NetMessageType::TowerOccupied: return sizeof(TowerOccupied);
        case NetMessageType::Winner: return sizeof(Winner);
        case NetMessageType::TowerState: return sizeof(TowerState);
        case NetMessageType::TornloberSpawned: return sizeof(TornloberSpawned);
        case NetMessageType::TornloberTarget: return sizeof(TornloberTarget);
        case NetMessageType::TornloberVisibility: return sizeof(TornloberVisibility);
        case NetMessageType::PunkNotice: return sizeof(PunkNotice);
        case NetMessageType::Chat: return sizeof(Chat);
        default: return sizeof(NetMessageHeader);
    }
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::IsWellFormed(const uint8_t* record, int length)
{
    // Has to come before the header is read, because Read copies 12 bytes unconditionally. The
    // cast keeps the comparison signed: against a plain sizeof, a length of -1 would turn into a
    // huge unsigned number and pass.
    if (length < (int)sizeof(NetMessageHeader))
    {
        return false;
    }
    NetMessageHeader header = Read<NetMessageHeader>(record);
    // The stated size must match the length exactly, while the layout is only a lower bound. A
    // Chat needs 136 bytes: 140 bytes that state 140 pass, 135 bytes that state 135 fail, and 136
    // bytes that state 140 fail as well.
    return (header.size == length) && (length >= LayoutSize(header.type));
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::HasValidFields(const uint8_t* record, int towersPerTeam, int numLevels)
{
    using namespace NetMessage;
    // No length is passed in, so the record must already have passed IsWellFormed; otherwise the
    // reads below could run past its end. Types without a case have no field judged here and pass.
    switch (Read<NetMessageHeader>(record).type)
    {
        case NetMessageType::Shot:
        {
            Shot shot = Read<Shot>(record);
            // The fields are signed 8-bit, so a byte of 255 arrives as -1 and fails the lower
            // bound.
            return (shot.ammoKind >= 0) && (shot.ammoKind <= 2) && IsTowerIndex(shot.towerIndex, towersPerTeam);
        }
        case NetMessageType::TowerPlaced:
        {
            TowerPlaced placed = Read<TowerPlaced>(record);
            return IsTowerIndex(placed.towerIndex, towersPerTeam) && IsColorIndex(placed.colorIndex);
        }
        case NetMessageType::TowerAim:
            return IsTowerIndex(Read<TowerAim>(record).towerIndex, towersPerTeam);
        case NetMessageType::PlayerStats:
            return IsColorIndex(Read<PlayerStats>(record).colorIndex);
        case NetMessageType::LobbySettings:
        {
            LobbySettings settings = Read<LobbySettings>(record);
            // The tower count is measured against the fixed MaxTowersPerTeam, not against the
            // towersPerTeam argument, so settings may raise or lower the current count. With
            // numLevels 0 no level index passes.
            return (settings.towersPerTeam >= 1) && (settings.towersPerTeam <= MaxTowersPerTeam) &&
                   (settings.levelIndex >= 0) && (settings.levelIndex < numLevels);
        }
        case NetMessageType::TowerHit:
            return IsTowerIndex(Read<TowerHit>(record).towerIndex, towersPerTeam);
        case NetMessageType::TowerMoved:
            return IsTowerIndex(Read<TowerMoved>(record).towerIndex, towersPerTeam);
        case NetMessageType::TowerOccupied:
        {
            // a negative index names no tower and is ignored by the receivers
            int32_t index = Read<TowerOccupied>(record).towerIndex;
            // With 3 towers per team, -1 and 0 to 2 pass and 3 fails.
            return (index < 0) || IsTowerIndex(index, towersPerTeam);
        }
        case NetMessageType::TowerState:
            return IsTowerIndex(Read<TowerState>(record).towerIndex, towersPerTeam);
        case NetMessageType::TornloberSpawned:
            return IsTowerIndex(Read<TornloberSpawned>(record).towerIndex, towersPerTeam);
        case NetMessageType::TornloberTarget:
            return IsTowerIndex(Read<TornloberTarget>(record).towerIndex, towersPerTeam);
        case NetMessageType::Winner:
            return IsColorIndex(Read<Winner>(record).colorIndex);
        case NetMessageType::PunkNotice:
        {
            PunkNotice notice = Read<PunkNotice>(record);
            return IsColorIndex(notice.killerColor) && IsColorIndex(notice.victimColor);
        }
        case NetMessageType::Chat:
        {
            int8_t color = Read<Chat>(record).colorIndex;
            // Besides the colours 0 to 8, a chat line may carry -1, which IsColorIndex alone would
            // refuse.
            return (color == -1) || IsColorIndex(color);
        }
        default:
            return true;
    }
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::IsTowerIndex(int32_t index, int towersPerTeam)
{
    // The upper bound is exclusive: 3 towers allow 0 to 2, and a count of 0 allows none.
    return (index >= 0) && (index < towersPerTeam);
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::IsColorIndex(int32_t index)
{
    // The upper bound is inclusive because 0 means no colour and the real colours run from 1 to 8,
    // so an array indexed by colour needs NumColors + 1 entries.
    return (index >= 0) && (index <= NetMessage::NumColors);
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::HasValidFloats(const uint8_t* record, const bbox3& levelBox)
{
    using namespace NetMessage;
    // Relies on IsWellFormed in the same way as HasValidFields. Values used as positions are
    // tested against the level box, other floats only for being finite and within MaxMagnitude.
    switch (Read<NetMessageHeader>(record).type)
    {
        case NetMessageType::Shot:
        {
            Shot shot = Read<Shot>(record);
            // Only the origin is a place in the level; the velocity and the shot parameter have no
            // relation to the box.
            return AreBounded(shot.velocity, 3) && AreBounded(&shot.shotParameter, 1) && IsInside(shot.origin, levelBox);
        }
        case NetMessageType::TowerPlaced:
        {
            TowerPlaced placed = Read<TowerPlaced>(record);
            return IsPlacement(placed.transform, levelBox);
        }
        case NetMessageType::TowerMoved:
        {
            TowerMoved moved = Read<TowerMoved>(record);
            return IsPlacement(moved.transform, levelBox);
        }
        case NetMessageType::TowerAim:
        {
            TowerAim aim = Read<TowerAim>(record);
            return AreBounded(&aim.targetYaw, 1) && AreBounded(&aim.targetPitch, 1);
        }
        case NetMessageType::ProjectileImpact:
            return IsInside(Read<ProjectileImpact>(record).position, levelBox);
        case NetMessageType::TowerDestroyed:
            return IsInside(Read<TowerDestroyed>(record).position, levelBox);
        case NetMessageType::PunkNotice:
            return IsInside(Read<PunkNotice>(record).position, levelBox);
        case NetMessageType::TowerState:
        {
            TowerState state = Read<TowerState>(record);
            // The camera vectors, the position included, are held to the magnitude limit and not
            // to the level box.
            return AreBounded(state.cameraPosition, 3) && AreBounded(state.cameraOffset, 3) &&
                   AreBounded(state.cameraLookatDirection, 3);
        }
        default:
            return true;
    }
}

//------------------------------------------------------------------------------
bbox3
NetRecordCheck::CurrentLevelBox()
{
    // The instance test comes first so that Instance() is used only when a server exists; the
    // level may still be null after that.
    if (Physics::Server::HasInstance() && (0 != Physics::Server::Instance()->GetLevel()))
    {
        return Physics::Server::Instance()->GetLevel()->GetBoundingBox();
    }
    // Without a server or a level, a box built from the origin and MaxMagnitude takes its place,
    // so the position checks still have limits to test against.
    return bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(MaxMagnitude, MaxMagnitude, MaxMagnitude));
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::HasValidTeams(const uint8_t* record, bool fromHost, int senderTeam, int numTeams)
{
    using namespace NetMessage;
    // The own-team cases apply to records from the host too; fromHost matters only for TowerHit
    // and ProjectileImpact. Like the other checks, this one needs a record that IsWellFormed
    // accepted.
    switch (Read<NetMessageHeader>(record).type)
    {
        case NetMessageType::Shot: return IsOwnTeam(Read<Shot>(record).teamIndex, senderTeam);
        case NetMessageType::TowerPlaced: return IsOwnTeam(Read<TowerPlaced>(record).teamIndex, senderTeam);
        case NetMessageType::TowerAim: return IsOwnTeam(Read<TowerAim>(record).teamIndex, senderTeam);
        case NetMessageType::TowerMoved: return IsOwnTeam(Read<TowerMoved>(record).teamIndex, senderTeam);
        case NetMessageType::TowerOccupied: return IsOwnTeam(Read<TowerOccupied>(record).teamIndex, senderTeam);
        case NetMessageType::TowerState: return IsOwnTeam(Read<TowerState>(record).teamIndex, senderTeam);
        // a player reports the loss of its own team's towers only
        case NetMessageType::TowerDestroyed: return IsOwnTeam(Read<TowerDestroyed>(record).teamIndex, senderTeam);
        case NetMessageType::TowerHit:
        {
            // the hit tower may be of any team, the shooter's own included
            int8_t team = Read<TowerHit>(record).teamIndex;
            // With 2 teams, a hit from the host passes for team 0 or 1; the same record from a
            // client fails whatever its team.
            return fromHost && (team >= 0) && (team < numTeams);
        }
        // This layout has no team field, so the origin of the record alone decides.
        case NetMessageType::ProjectileImpact: return fromHost;
        default: return true;
    }
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::IsOwnTeam(int32_t teamIndex, int senderTeam)
{
    // A negative senderTeam matches nothing. Without the first test, a sender with team -1 could
    // send a record with team index -1 and pass.
    return (senderTeam >= 0) && (teamIndex == senderTeam);
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::AreBounded(const float* values, int count)
{
    for (int i = 0; i < count; i++)
    {
        // The isfinite test is needed for NaN, whose comparison with MaxMagnitude is false and
        // would let it through. Exactly MaxMagnitude passes, with either sign.
        if (!std::isfinite(values[i]) || (std::fabs(values[i]) > MaxMagnitude))
        {
            return false;
        }
    }
    return true;
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::IsPlacement(const float* transform, const bbox3& box)
{
    // The floats are copied into a matrix because IsRotation takes one; transform must therefore
    // point to a full set of 16 values, as both transform fields do.
    matrix44 m;
    std::memcpy(&m.m[0][0], transform, sizeof(m.m));
    // The 16 floats are covered in three pieces: 0 to 11 by magnitude, 12 to 14 as the position
    // inside the box, and 15 by magnitude. The rotation test stands last, so short-circuiting
    // keeps NaN and infinite values away from it.
    return AreBounded(transform, 12) && IsInside(&transform[12], box) && AreBounded(&transform[15], 1) &&
           Physics::ValueCheck::IsRotation(m);
}

//------------------------------------------------------------------------------
bool
NetRecordCheck::IsInside(const float* point, const bbox3& box)
{
    // The box grows by PositionMargin on every side, so a point slightly outside the level still
    // passes. With a vmin.x of -100 and a margin of 5, for instance, x may go down to -105, that
    // value included.
    const float low[3] = { box.vmin.x - PositionMargin, box.vmin.y - PositionMargin, box.vmin.z - PositionMargin };
    const float high[3] = { box.vmax.x + PositionMargin, box.vmax.y + PositionMargin, box.vmax.z + PositionMargin };
    for (int i = 0; i < 3; i++)
    {
        // a NaN fails both comparisons
        if (!((point[i] >= low[i]) && (point[i] <= high[i])))
        {
            return false;
        }
    }
    return true;
}
