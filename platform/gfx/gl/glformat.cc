//------------------------------------------------------------------------------
//  gfx/gl/glformat.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glformat.h"
#include "gfx/gl/glheaders.h"

namespace Gfx
{
namespace
{
constexpr int32_t R = GL_RED, G = GL_GREEN, B = GL_BLUE, A = GL_ALPHA, Z = GL_ZERO, I = GL_ONE;

// memory layouts are Direct3D's: A8R8G8B8 is the bytes B, G, R, A; R5G6B5
// keeps red in the high bits; G16R16 is R then G in memory
const GLFormat formats[] = {
    {FmtA8R8G8B8, GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, {R, G, B, A}, true, false},
    {FmtX8R8G8B8, GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE, {R, G, B, I}, true, false},
    {FmtR5G6B5, GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, {R, G, B, I}, true, false},
    {FmtX1R5G5B5, GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, {R, G, B, I}, false, false},
    {FmtA1R5G5B5, GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, {R, G, B, A}, true, false},
    {FmtA4R4G4B4, GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, {R, G, B, A}, true, false},
    {FmtA8, GL_R8, GL_RED, GL_UNSIGNED_BYTE, {Z, Z, Z, R}, false, false},
    {FmtP8, GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, {R, G, B, A}, false, false},
    {FmtG16R16, GL_RG16, GL_RG, GL_UNSIGNED_SHORT, {R, G, I, I}, true, false},
    {FmtR16F, GL_R16F, GL_RED, GL_HALF_FLOAT, {R, I, I, I}, true, false},
    {FmtG16R16F, GL_RG16F, GL_RG, GL_HALF_FLOAT, {R, G, I, I}, true, false},
    {FmtA16B16G16R16F, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, {R, G, B, A}, true, false},
    {FmtR32F, GL_R32F, GL_RED, GL_FLOAT, {R, I, I, I}, true, false},
    {FmtG32R32F, GL_RG32F, GL_RG, GL_FLOAT, {R, G, I, I}, true, false},
    {FmtA32B32G32R32F, GL_RGBA32F, GL_RGBA, GL_FLOAT, {R, G, B, A}, true, false},
    {FmtDXT1, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, 0, {R, G, B, A}, false, false},
    {FmtDXT2, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0, {R, G, B, A}, false, false},
    {FmtDXT3, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0, {R, G, B, A}, false, false},
    {FmtDXT4, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0, {R, G, B, A}, false, false},
    {FmtDXT5, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0, {R, G, B, A}, false, false},
    {FmtD16, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, {R, G, B, A}, true, true},
    {FmtD24X8, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, {R, G, B, A}, true, true},
    {FmtD24S8, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, {R, G, B, A}, true, true},
};
} // namespace

//------------------------------------------------------------------------------
const GLFormat*
GLFormat::Find(Format format)
{
    // The table is not indexed by the enum value, so entries may stand in any order; if a format
    // were listed twice, the first entry would win. Compressed entries hold 0 as pixel format and
    // type, so both need a check before an uncompressed upload uses them.
    for (const GLFormat& f : formats)
    {
        if (f.format == format)
        {
            // The entry lives in a constant table that lasts as long as the program, so callers
            // may keep the pointer and must not delete it.
            return &f;
        }
    }
    // Null is the normal answer for an unsupported format, so test it before reading a field.
    return nullptr;
}
} // namespace Gfx
