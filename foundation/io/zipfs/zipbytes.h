#pragma once
//------------------------------------------------------------------------------
//  IO::ZipBytes
//
//  The numbers of a zip archive's records: little-endian whatever the host.
//------------------------------------------------------------------------------
#include <cstdint>

namespace IO
{
namespace ZipBytes
{
/// a little-endian number of up to eight bytes
inline uint64_t
ReadLittleEndian(const uint8_t* bytes, int numBytes)
{
    uint64_t value = 0;
    for (int i = numBytes - 1; i >= 0; i--)
    {
        value = (value << 8) | bytes[i];
    }
    return value;
}
} // namespace ZipBytes
} // namespace IO
