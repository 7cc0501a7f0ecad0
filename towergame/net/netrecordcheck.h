#pragma once
//------------------------------------------------------------------------------
//  NetRecordCheck
//
//  Checks of received match records, which come from peers that may lie. A
//  record is well formed when it holds at least a header, its header size is
//  its length and it covers its type's layout; only well-formed records are
//  read at all. Field checks then reject indices that no real peer sends,
//  and floats that are not finite or lie far outside the play space, and
//  transforms whose 3x3 part is not a rotation: a NaN, an enormous value or
//  collapsed axes would end the physics simulation of every player. Team
//  checks hold a record to its sender: a player speaks only for its own
//  team's towers, their losses included, and only the host, which judges
//  every contact, reports hits and impacts.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"

#include <cstdint>

class NetRecordCheck
{
public:
    /// most towers per team: tower indices travel in 8-bit fields
    static const int MaxTowersPerTeam = 127;

    /// bytes of a type's layout; the header size for unused and unknown types
    static int LayoutSize(int32_t type);
    /// true when the record may be read as its type's layout
    static bool IsWellFormed(const uint8_t* record, int length);
    /// most a position may lie outside the level's box, for shots and wrecks beyond its edge
    static constexpr float PositionMargin = 1000.0f;
    /// largest magnitude of any other float of a record: directions, turns, speeds, camera offsets
    static constexpr float MaxMagnitude = 100000.0f;

    /// true when the colour, ammunition kind, tower and level indices of a well-formed record are in range
    static bool HasValidFields(const uint8_t* record, int towersPerTeam, int numLevels);
    /// true when every float of a well-formed record is finite and in its range, positions within the level's
    /// box grown by PositionMargin on every side
    static bool HasValidFloats(const uint8_t* record, const bbox3& levelBox);
    /// the box of the physics level loaded now; without one, a box that only bounds the magnitude
    static bbox3 CurrentLevelBox();
    /// true when the teams of a well-formed record fit its sender: placements, aims, moves, occupancies, tower
    /// states, shots and destroyed towers name the sender's own team (senderTeam, -1 for none); hits and impacts
    /// come from the host's own client only, and a hit names a tower of one of the match's numTeams teams
    static bool HasValidTeams(const uint8_t* record, bool fromHost, int senderTeam, int numTeams);

private:
    /// true for an index of an existing tower
    static bool IsTowerIndex(int32_t index, int towersPerTeam);
    /// true for an index of the team colour table
    static bool IsColorIndex(int32_t index);
    /// true when a record's team index is the sender's team
    static bool IsOwnTeam(int32_t teamIndex, int senderTeam);
    /// true when count floats are finite and of at most MaxMagnitude
    static bool AreBounded(const float* values, int count);
    /// true when a 16-float transform is bounded, a rotation, and placed within the box grown by PositionMargin
    static bool IsPlacement(const float* transform, const bbox3& box);
    /// true when a point is finite and lies within the box grown by PositionMargin
    static bool IsInside(const float* point, const bbox3& box);
};
