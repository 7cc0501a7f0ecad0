#pragma once
//------------------------------------------------------------------------------
//  nMeshChunk
//
//  A run of consecutive triangles of a large mesh group and the box of the
//  vertices they name, so that a draw can leave out the runs outside the
//  view.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"

class nMeshChunk
{
public:
    int firstIndex = 0;
    int numIndices = 0;
    bbox3 bbox;
};
