#pragma once
//------------------------------------------------------------------------------
//  The OpenGL core declarations the GL backend's sources use, with the few
//  extension numbers it needs. Include from sources only.
//------------------------------------------------------------------------------
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#ifndef GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
#define GL_COMPRESSED_RGBA_S3TC_DXT1_EXT 0x83F1
#define GL_COMPRESSED_RGBA_S3TC_DXT3_EXT 0x83F2
#define GL_COMPRESSED_RGBA_S3TC_DXT5_EXT 0x83F3
#endif
