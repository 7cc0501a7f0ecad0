//------------------------------------------------------------------------------
//  gfx2/ntexture2.cc
//------------------------------------------------------------------------------
#include "gfx2/ntexture2.h"
#include "kernel/nclassmodule.h"

#include <cstring>

// Gives the texture class its empty starting state, the fallback locks and saving that report
// failure, and the conversions between names and enum values. A subclass overrides the virtual
// methods to reach real texel memory; the base versions leave LockInfo untouched.
nImplementEngineClass(nTexture2, "nresource");

namespace
{
/// the names of the formats in value order
const char* const FormatNames[nTexture2::NumFormats] = {
    "NOFORMAT", "X8R8G8B8", "A8R8G8B8", "R5G6B5", "A1R5G5B5", "A4R4G4B4", "P8", "G16R16", "DXT1", "DXT2",
    "DXT3", "DXT4", "DXT5", "R16F", "G16R16F", "A16B16G16R16F", "R32F", "G32R32F", "A32B32G32R32F", "A8",
};
} // namespace

nTexture2::nTexture2() :
    type(TEXTURE_NOTYPE),
    format(NOFORMAT),
    usageFlags(0),
    width(0),
    height(0),
    depth(0),
    numMipLevels(0),
    useMultiSampling(false),
    renderTargetUsed(false)
{
}

bool
nTexture2::Lock(LockType /*lockType*/, int /*level*/, LockInfo& /*lockInfo*/)
{
    return false;
}

// Does nothing, since the base Lock has never handed out a level to give back.
void
nTexture2::Unlock(int /*level*/)
{
}

bool
nTexture2::LockCubeFace(LockType /*lockType*/, int /*face*/, int /*level*/, LockInfo& /*lockInfo*/)
{
    return false;
}

void
nTexture2::UnlockCubeFace(int /*face*/, int /*level*/)
{
}

bool
nTexture2::LockSurface(LockType /*lockType*/, LockInfo& /*lockInfo*/)
{
    return false;
}

void
nTexture2::UnlockSurface()
{
}

bool
nTexture2::SaveTextureToFile(const nString& /*filename*/, FileFormat /*fileFormat*/)
{
    return false;
}

void
nTexture2::ResolveMultiSample()
{
}

nTexture2::Format
nTexture2::StringToFormat(const char* str)
{
    n_assert(str);
    for (int i = 0; i < NumFormats; i++)
    {
        // The position of the name is the enum value, so FormatNames and Format must keep the same
        // order: "DXT5" is found at 12 and returned as DXT5. The comparison is case-sensitive, so
        // "dxt5" ends in the error below.
        if (0 == strcmp(str, FormatNames[i]))
        {
            return (Format)i;
        }
    }
    n_error("nTexture2::StringToFormat(): invalid string '%s'", str);
}

const char*
nTexture2::FileFormatToString(FileFormat fileFormat)
{
    // TGA has no case and takes the default branch, like a value outside the enum.
    switch (fileFormat)
    {
        case BMP: return "bmp";
        case JPG: return "jpg";
        case PNG: return "png";
        case DDS: return "dds";
        case PPM: return "ppm";
        case DIB: return "dib";
        case HDR: return "hdr";
        case PFM: return "pfm";
        default:
            n_error("nTexture2::FileFormatToString(): invalid file format!");
    }
}
