#pragma once
//------------------------------------------------------------------------------
//  NetRecordCheck
//
//  Checks of received match records, which come from peers that may lie. A
//  record is well formed when it holds at least a header, its header size is
//  its length and it covers its type's layout; only well-formed records are
//  read at all. Field checks then reject indices that no real peer sends.
//------------------------------------------------------------------------------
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
    /// true when the colour, ammunition kind, tower and level indices of a well-formed record are in range
    static bool HasValidFields(const uint8_t* record, int towersPerTeam, int numLevels);

private:
    /// true for an index of an existing tower
    static bool IsTowerIndex(int32_t index, int towersPerTeam);
    /// true for an index of the team colour table
    static bool IsColorIndex(int32_t index);
};
