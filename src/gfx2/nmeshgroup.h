#pragma once
//------------------------------------------------------------------------------
//  nMeshGroup
//
//  One sub-mesh: its vertex range, its run of the index and edge buffers,
//  its bounding box and, for a large group, its run of the mesh's chunks,
//  which the mesh computes after loading.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"

class nMeshGroup
{
public:
    int firstVertex = 0;
    int numVertices = 0;
    int firstIndex = 0;
    int numIndices = 0;
    int firstEdge = 0;
    int numEdges = 0;
    int firstChunk = 0;
    int numChunks = 0;
    bbox3 bbox;
};
