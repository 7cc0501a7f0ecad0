#pragma once
//------------------------------------------------------------------------------
//  Gfx::DdsWriter
//
//  The header of a DDS file for a 2D or cube texture. The caller appends
//  the levels, face by face, each level's rows packed.
//------------------------------------------------------------------------------
#include "gfx/types.h"

#include <vector>

namespace Gfx
{
class DdsWriter
{
public:
    /// append the magic and header; false when DDS cannot hold the format
    static bool WriteHeader(Format format, uint32_t width, uint32_t height, uint32_t levels, bool cube, std::vector<uint8_t>* out);
};
} // namespace Gfx
