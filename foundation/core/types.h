#pragma once
//------------------------------------------------------------------------------
//  core/types.h
//
//  Basic types shared by every layer.
//------------------------------------------------------------------------------
#include <cstddef>
#include <cstdint>

typedef unsigned int uint;
typedef unsigned short ushort;
typedef unsigned char uchar;
typedef unsigned char ubyte;

/// index into a container, -1 when invalid
typedef int IndexT;
/// number of elements in a container
typedef int SizeT;
static const int InvalidIndex = -1;

#define N_ARGB(a, r, g, b) ((uint)((((a) & 0xff) << 24) | (((r) & 0xff) << 16) | (((g) & 0xff) << 8) | ((b) & 0xff)))
