#pragma once
//------------------------------------------------------------------------------
//  Little-endian reading and writing of image file fields.
//------------------------------------------------------------------------------
#include <cstdint>
#include <vector>

namespace Gfx
{
/// a little-endian 32-bit value
inline uint32_t ReadU32(const uint8_t* p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

/// a little-endian 16-bit value
inline uint16_t ReadU16(const uint8_t* p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

/// append a little-endian 32-bit value
inline void AppendU32(std::vector<uint8_t>* out, uint32_t v)
{
    out->insert(out->end(), {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)});
}

/// append a little-endian 16-bit value
inline void AppendU16(std::vector<uint8_t>* out, uint16_t v)
{
    out->insert(out->end(), {(uint8_t)v, (uint8_t)(v >> 8)});
}
} // namespace Gfx
