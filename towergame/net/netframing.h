#pragma once
//------------------------------------------------------------------------------
//  Match record framing
//
//  A record of n bytes travels as a frame of 2n + 2 bytes: STX, two
//  characters per byte (high nibble, sign-extended, then low nibble, each
//  OR 0x30) and ETX. No character of a frame's body is STX or ETX.
//------------------------------------------------------------------------------
#include "net/netrecordcheck.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace NetFraming
{
/// start of a frame
const uint8_t STX = 0x02;
/// end of a frame
const uint8_t ETX = 0x03;

/// bytes of the frame of a record of recordSize bytes
inline int
FrameSize(int recordSize)
{
    return 2 * recordSize + 2;
}
} // namespace NetFraming

/// replace frame's content with the frame of size record bytes
void FrameEncode(const void* record, int size, std::vector<uint8_t>& frame);
/// replace record's content with the count / 2 bytes of a frame body; false for an odd count
bool FrameDecode(const uint8_t* chars, int count, std::vector<uint8_t>& record);

/// cut a delivery into frames from its start and hand each well-formed record, in order,
/// to handle(uint8_t* record, int size); stops at the first byte after an ETX that is not STX
template<class HANDLER> void
ForEachRecord(const uint8_t* delivery, int length, std::vector<uint8_t>& record, HANDLER&& handle)
{
    int pos = 0;
    while ((pos < length) && (delivery[pos] == NetFraming::STX))
    {
        int bodyStart = pos + 1;
        int bodyEnd = bodyStart;
        while ((bodyEnd < length) && (delivery[bodyEnd] != NetFraming::ETX))
        {
            bodyEnd++;
        }
        if (bodyEnd == length)
        {
            return;
        }
        if (FrameDecode(delivery + bodyStart, bodyEnd - bodyStart, record) &&
            NetRecordCheck::IsWellFormed(record.data(), (int)record.size()))
        {
            handle(record.data(), (int)record.size());
        }
        pos = bodyEnd + 1;
    }
}
