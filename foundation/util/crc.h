#pragma once
//------------------------------------------------------------------------------
//  Util::Crc
//
//  CRC-32 with the polynomial 0x04C11DB7, most significant bit first, initial
//  value 0 and no final XOR. Begin, Compute any number of times, End, then
//  GetResult.
//------------------------------------------------------------------------------
#include "core/types.h"

#include <cstdint>

namespace Util
{
class Crc
{
public:
    /// constructor, builds the shared table on first use
    Crc();

    /// start a checksum
    void Begin();
    /// feed bytes into the checksum
    void Compute(const unsigned char* buf, SizeT numBytes);
    /// finish the checksum
    void End();
    /// the finished checksum
    uint32_t GetResult() const;

private:
    /// fill the shared table
    static void BuildTable();

    static const uint32_t Key = 0x04C11DB7;
    static uint32_t Table[256];
    static bool TableBuilt;

    bool inBegin;
    bool resultValid;
    uint32_t checksum;
};
} // namespace Util
