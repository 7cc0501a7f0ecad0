//------------------------------------------------------------------------------
//  navigation/pathnodebuffer.cc
//------------------------------------------------------------------------------
#include "navigation/pathnodebuffer.h"

#include <cfloat>

namespace Navigation
{
// Reset must run before a search's first At: records of the previous search stay in memory, and At
// overwrites one only while its mark byte is 0. With an unchanged count both arrays are kept.
void
PathNodeBuffer::Reset(int count)
{
    if (this->nodeBuffer.Size() != count)
    {
        this->nodeBuffer.SetSize(count);
        this->initialised.SetSize(count);
    }
    this->initialised.Fill(0);
}

PathNodeBuffer::PathNode&
PathNodeBuffer::At(int index)
{
    // The unsigned cast turns an index of -1 into a huge number, so one comparison rejects both
    // ends of the range.
    n_assert_text((uint)index < (uint)this->nodeBuffer.Size(), "index < this->nodeBuffer.Size()");
    PathNode& node = this->nodeBuffer[index];
    if (0 == this->initialised[index])
    {
        node.from = -1;
        node.cost = FLT_MAX;
        node.heuristic = 0.0f;
        node.totalcost = FLT_MAX;
        node.inQueue = false;
        this->initialised[index] = 1;
    }
    return node;
}

int
PathNodeBuffer::GetMemorySize() const
{
    return this->initialised.Size() + this->nodeBuffer.Size() * (int)sizeof(PathNode) + (int)sizeof(PathNodeBuffer);
}
} // namespace Navigation
