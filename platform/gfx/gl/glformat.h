#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLFormat
//
//  How a device format lives in OpenGL: internal format, the pixel format
//  and type of its memory layout, the swizzle that gives Direct3D's reads
//  (X8 and missing channels read 1, A8 reads 0, 0, 0, a) and whether it
//  renders. Formats without an entry are not supported.
//------------------------------------------------------------------------------
#include "gfx/types.h"

namespace Gfx
{
struct GLFormat
{
    Format format;
    uint32_t internalFormat;
    uint32_t pixelFormat;
    uint32_t pixelType;
    /// GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA, GL_ZERO or GL_ONE per channel
    int32_t swizzle[4];
    bool renderable;
    /// a depth or depth-stencil format
    bool depth;

    /// the entry of a format, null when unsupported
    static const GLFormat* Find(Format format);
};
} // namespace Gfx
