#pragma once
//------------------------------------------------------------------------------
//  Navigation::PathNodeBuffer
//
//  The per-node search records of one path search. A record is set to its
//  untouched state on first access, marked by one byte per record, so that
//  starting a search clears only those bytes.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/fixedarray.h"

#include <cstdint>

namespace Navigation
{
class PathNodeBuffer
{
public:
    /// the search state of one map node
    struct PathNode
    {
        int32_t from;
        float cost;
        float heuristic;
        float totalcost;
        bool inQueue;
    };

    /// size both arrays to count records, all untouched
    void Reset(int count);
    /// the record of a node, initialised on first access
    PathNode& At(int index);
    /// the number of records
    int Size() const;
    /// bytes held by the records and their marks
    int GetMemorySize() const;

private:
    Util::FixedArray<PathNode> nodeBuffer;
    Util::FixedArray<unsigned char> initialised;
};

//------------------------------------------------------------------------------
inline int
PathNodeBuffer::Size() const
{
    return this->nodeBuffer.Size();
}
} // namespace Navigation
