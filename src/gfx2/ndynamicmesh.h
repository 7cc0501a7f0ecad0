#pragma once
//------------------------------------------------------------------------------
//  nDynamicMesh
//
//  Writes vertices into a shared write-only vertex buffer every frame: the
//  buffer is a DynamicWrite mesh shared by a name made of a base name and
//  the component groups, locked once per fill with discard and handed out
//  in chunks.
//
//  Per frame: Begin; pairs of BeginChunk / EndChunk, each writing at most
//  the granted vertices; End; then draw the written ranges.
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "kernel/nref.h"

class nDynamicMesh
{
public:
    nDynamicMesh();
    /// release the shared mesh
    ~nDynamicMesh();

    /// find or create the shared mesh of the name and set it up unless another user did; true
    bool Initialize(int vertexComponents, int numVertices, const nString& baseName);
    /// true when the shared mesh exists and is loaded
    bool IsValid() const;
    /// start a fill: lock all vertices with discard
    void Begin();
    /// a write pointer and the vertices granted of those wanted (0: all that remain)
    void BeginChunk(int numVerticesWanted, float*& vertexPointer, int& numVerticesGranted);
    /// close a chunk of written vertices; firstVertex is the chunk's first vertex index
    void EndChunk(int numVerticesWritten, int& firstVertex);
    /// end the fill: unlock
    void End();
    /// the shared mesh
    nMesh2* GetMesh() const;

    /// the shared mesh's name for a base name and a component mask
    static nString MeshName(const nString& baseName, int vertexComponents);

private:
    nRef<nMesh2> refMesh;
    bool inBegin;
    bool inBeginChunk;
    int curVertexIndex;
    float* vertexPointer;
};
