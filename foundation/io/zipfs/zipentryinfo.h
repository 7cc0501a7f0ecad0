#pragma once
//------------------------------------------------------------------------------
//  IO::ZipEntryInfo
//
//  What the central directory says about one entry of a zip archive, with
//  the sizes and offset the Zip64 extra field holds already put in place.
//------------------------------------------------------------------------------
#include <cstdint>

namespace IO
{
struct ZipEntryInfo
{
    /// general purpose flags
    uint32_t flags = 0;
    /// compression method
    uint32_t method = 0;
    /// the DOS time of the last change
    uint32_t modTime = 0;
    /// CRC-32 of the uncompressed data
    uint32_t crc = 0;
    /// bytes of the entry's data in the archive, an encryption header included
    uint64_t compressedSize = 0;
    /// bytes of the uncompressed data
    uint64_t uncompressedSize = 0;
    /// where the entry's local header starts in the archive file
    uint64_t localHeaderOffset = 0;
};
} // namespace IO
