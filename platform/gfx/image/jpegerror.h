#pragma once
//------------------------------------------------------------------------------
//  Gfx::JpegError
//
//  An error manager for libjpeg that returns to the caller instead of
//  ending the program: a fatal error jumps back to the point the caller
//  set with setjmp; messages are kept quiet and warnings counted. The
//  functions that set the jump hold no object with a destructor.
//------------------------------------------------------------------------------
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace Gfx
{
struct JpegError
{
    jpeg_error_mgr manager;
    jmp_buf jump;

    /// install on a compress or decompress object
    jpeg_error_mgr* Install();
};
} // namespace Gfx
