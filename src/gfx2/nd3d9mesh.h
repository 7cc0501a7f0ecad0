// Minimal: the base's loading; device buffers and their loss come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nD3D9Mesh
//
//  The mesh resource in the device's vertex and index buffers.
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"

class nD3D9Mesh : public nMesh2
{
};
